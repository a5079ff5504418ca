#pragma once
#include <functional>
#include <memory>

namespace engine {

// A thread-safe queue of work for the main thread: any thread posts, the scene runs what was
// posted at the start of its next frame. Used by HTTP and platform callbacks.
class MainThread {
public:
    static void Post(std::function<void()> work);
    // Posts the rest of a player's action that waited on other work (a tap that needed the network
    // date): the window runs it with the posted work at its next frame; a front end that plays in
    // game time runs it as the end of the action itself (SettleAnswers), so that the action's
    // results come in the same moment they always did.
    static void PostAnswer(std::function<void()> work);
    // An answer that work on another thread is to post: it counts as coming until the token goes
    // away, which the work lets happen once it has posted the answer (or was dropped).
    static std::shared_ptr<void> ExpectAnswer();
    // Runs and clears what was posted so far; called by the scene on the main thread.
    static void RunPosted();
    // Waits until every answer expected has been posted, then runs the answers posted so far, in
    // order; the rest of the posted work keeps its place for the next frame.
    static void SettleAnswers();
};

}  // namespace engine
