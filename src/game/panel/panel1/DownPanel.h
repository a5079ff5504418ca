#pragma once
#include "engine/Behaviour.h"
#include "engine/Button.h"

// The navigation bar at the bottom of every screen: seven buttons, each showing one of the main
// screens through the panel manager. The sect opens at its gate with the profile's sect.
class DownPanel : public engine::Behaviour {
public:
    void Start() override;

    // Set by the scene, in the bar's order.
    engine::Button* map_Btn = nullptr;
    engine::Button* spirit_Btn = nullptr;
    engine::Button* bag_Btn = nullptr;
    engine::Button* role_Btn = nullptr;
    engine::Button* shop_Btn = nullptr;
    engine::Button* sect_Btn = nullptr;
    engine::Button* other_Btn = nullptr;

private:
    static void ShowRole();
    static void ShowSect();
};
