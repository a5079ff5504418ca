#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The moments of the game that deserve more than a floating message (a level gained, a realm broken
// through, a boss beaten, a tenth tower floor, a feature opened), waiting their turn on the stage.
// The moment watch queues them; the stage's moment overlay shows them one at a time; anything else
// (a sound) may listen.
class MomentQueue {
public:
    struct Moment {
        std::string kind;    // what happened: "level", "realm", "boss", "tower", "unlock"
        std::string banner;  // the headline
        std::string detail;  // the line under it
        int worth = 1;       // 1 to 3: how large its burst of light is
    };

    // Queues a moment and tells the listeners. A level gained while another level waits only
    // raises the waiting one, so a quick run of levels shows once.
    void Push(Moment moment);
    std::optional<Moment> Pop();
    bool Empty() const { return waiting_.empty(); }
    void Listen(std::function<void(const Moment&)> listener) { listeners_.push_back(std::move(listener)); }

private:
    std::deque<Moment> waiting_;
    std::vector<std::function<void(const Moment&)>> listeners_;
};
