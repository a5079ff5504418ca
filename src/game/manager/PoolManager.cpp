/*
 * Shows queued texts one after another on pooled message objects. OutMsg starts a chain when none
 * runs, and each Out_Back call carries it on until the queue is empty; isout tells the two apart.
 */
#include "game/manager/PoolManager.h"

#include <iterator>
#include <utility>

#include "game/prefab/MsgPrefab.h"

void PoolManager::OutMsg(std::string msg) {
    if (sentTexts.size() == kSentTextsKept) sentTexts.pop_front();
    sentTexts.push_back(msg);
    for (const auto& watcher : watchers) watcher(msg);
    msg_Queue.push_back(std::move(msg));
    if (isout) return;
    isout = true;
    // While isout was false no text was waiting, so this is the one just pushed.
    std::string first = std::move(msg_Queue.front());
    msg_Queue.pop_front();
    OutPrefab(first);
}

void PoolManager::IntoQueue(engine::GameObject& obj) {
    obj.SetActive(false);
    m_Queue.push_back(&obj);
}

void PoolManager::Out_Back() {
    if (msg_Queue.empty()) {
        // Ends the chain: of three texts sent together, the first shows at once, two calls show
        // the others and the third lands here.
        isout = false;
        return;
    }
    std::string next = std::move(msg_Queue.front());
    msg_Queue.pop_front();
    OutPrefab(next);
}

void PoolManager::OutPrefab(const std::string& msg) {
    engine::GameObject& obj = TakeIdleObject();
    // The text is set while the object is still inactive, so it never appears with its previous
    // message.
    obj.GetComponent<MsgPrefab>()->ShowMsg(msg);
    obj.SetActive(true);
}

void PoolManager::InstantiatePrefab() {
    engine::GameObject& obj = engine::Instantiate(msg_Prefab, gameObject());
    IntoQueue(obj);
}

engine::GameObject& PoolManager::OutQueue() {
    engine::GameObject& obj = TakeIdleObject();
    obj.SetActive(true);
    return obj;
}

std::vector<std::string> PoolManager::TakeSentTexts() {
    std::vector<std::string> texts(std::make_move_iterator(sentTexts.begin()),
                                   std::make_move_iterator(sentTexts.end()));
    sentTexts.clear();
    return texts;
}

engine::GameObject& PoolManager::TakeIdleObject() {
    // InstantiatePrefab queues what it makes, so front() below always has an object.
    if (m_Queue.empty()) InstantiatePrefab();
    engine::GameObject& obj = *m_Queue.front();
    m_Queue.pop_front();
    return obj;
}

void PoolManager::Awake() { instance = this; }

void PoolManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}
