/*
 * Pays the idle income from the frame clock and runs named actions as routines, whose handles are
 * kept by name so that RemoveCor can stop them.
 */
#include "game/manager/CorManager.h"

#include <stdexcept>
#include <utility>

#include "engine/FrameDemand.h"
#include "engine/Time.h"
#include "game/config/UserConfig.h"

void CorManager::AddCor(const std::string& name, std::function<void()> action) {
    // Checked before StartRoutine, so a duplicate name starts no second routine.
    if (cor_Dic.contains(name)) throw std::invalid_argument("AddCor: " + name + " already runs");
    cor_Dic.emplace(name, StartRoutine(Repeat(std::move(action))));
}

void CorManager::RemoveCor(const std::string& name) {
    const auto found = cor_Dic.find(name);
    if (found == cor_Dic.end()) throw std::out_of_range("RemoveCor: " + name + " does not run");
    StopRoutine(found->second);
    cor_Dic.erase(found);
}

engine::Routine CorManager::Repeat(std::function<void()> action) {
    while (true) {
        co_await forSeconds;
        action();
    }
}

void CorManager::Awake() { instance = this; }

void CorManager::Update() {
    timer += engine::Time::deltaTime();
    if (timer > GOLD_TIME) {
        // Subtracting keeps the remainder: 1.9 s plus a 0.3 s frame pays one tick and leaves 0.2
        // s.
        timer -= GOLD_TIME;
        UserConfig::Instance().Gold_Update();
    }
    // The balance shows the tick as it comes.
    engine::FrameDemand::Within(GOLD_TIME - timer);
}

void CorManager::OnDestroy() {
    // An instance set since by another object stays.
    if (instance == this) instance = nullptr;
}
