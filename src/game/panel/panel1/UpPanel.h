#pragma once
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Text.h"

// The currency bar at the top of every screen: the gold and diamond balances. The profile's
// currency operations redraw it through Instance() after each change.
class UpPanel : public engine::Behaviour {
public:
    // Null until the bar's object first becomes active, and again once it is destroyed.
    static UpPanel* Instance() { return instance; }

    // "金币:N" and "钻石:N", the balance written in full.
    void Update_Gold(int64_t gold);
    void Update_Diamond(int64_t diamond);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    engine::Text* gold_Txt = nullptr;     // set by the scene
    engine::Text* diamond_Txt = nullptr;  // set by the scene

private:
    static inline UpPanel* instance = nullptr;
};
