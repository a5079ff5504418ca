#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

// The floating messages: every piece of feedback to the player is a text that rises from this
// object's spot. A burst is shown one text per 0.3 s; the message objects are pooled and reused.
// One object of the scene carries it; everything reaches it through Instance().
class PoolManager : public engine::Behaviour {
public:
    // Null until the pool's object first becomes active, and again once it is destroyed.
    static PoolManager* Instance() { return instance; }

    // Shows the text now if nothing is pending, else queues it behind the others.
    void OutMsg(std::string msg);
    // Deactivates a message object and puts it back into the pool; the message calls it.
    void IntoQueue(engine::GameObject& obj);
    // A message's first 0.3 s are over: show the next waiting text, if any.
    void Out_Back();
    // Takes an object from the pool (making one if none is idle), gives it the text, activates it.
    void OutPrefab(const std::string& msg);
    // Makes a message object from msg_Prefab under this object and puts it into the pool, inactive.
    void InstantiatePrefab();
    // Takes an object from the pool (making one if none is idle), activates it and returns it.
    engine::GameObject& OutQueue();

    // Every text sent through OutMsg since the last call, in order, shown or still waiting; only
    // the latest kSentTextsKept are kept, so a game nobody asks stays bounded.
    std::vector<std::string> TakeSentTexts();
    static constexpr size_t kSentTextsKept = 4096;
    // Told of every text as it is sent: the game's sound follows the moments they announce.
    void Watch(std::function<void(const std::string&)> watcher) { watchers.push_back(std::move(watcher)); }

    void Awake() override;
    void OnDestroy() override;

    // The template of one message: a label carrying a MsgPrefab; set by the scene.
    engine::Template msg_Prefab;

private:
    engine::GameObject& TakeIdleObject();

    static inline PoolManager* instance = nullptr;
    std::deque<engine::GameObject*> m_Queue;  // idle message objects, all inactive
    std::deque<std::string> msg_Queue;        // texts waiting to be shown
    bool isout = false;                       // a message is in its first 0.3 s or texts wait
    std::deque<std::string> sentTexts;
    std::vector<std::function<void(const std::string&)>> watchers;
};
