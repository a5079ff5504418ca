/*
 * Runs one pooled message: ShowMsg clears what an earlier showing left behind, then FixedUpdate
 * counts time, calls Out_Back, later IntoQueue, and lifts the object at each step.
 */
#include "game/prefab/MsgPrefab.h"

#include "engine/FrameDemand.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/manager/PoolManager.h"

void MsgPrefab::ShowMsg(const std::string& msg) {
    timer = 0;
    isback = false;
    msg_Txt->color = engine::Color::White();
    gameObject().rect.x = 0;
    gameObject().rect.y = 0;
    msg_Txt->text = msg;
}

void MsgPrefab::FixedUpdate() {
    timer += engine::Time::fixedDeltaTime();
    // timer stays above OUTMSG_TIME for the rest of the showing, so isback keeps this to one call.
    if (timer > OUTMSG_TIME && !isback) {
        isback = true;
        PoolManager::Instance()->Out_Back();
    }
    if (timer > INTERVAL_TIME) {
        timer -= INTERVAL_TIME;
        PoolManager::Instance()->IntoQueue(gameObject());
    }
    gameObject().rect.y -= speed;  // up is -y
    // It rises again at the next fixed step.
    engine::FrameDemand::Within(engine::Time::kFixedDeltaTime);
}
