#pragma once
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "game/config/MapType.h"
#include "game/panel/BasePanel.h"

// The map screen: the maps of the game table in three realm lists, the realm buttons gated by the
// character's realm and level, and the ways to the boss challenges and the endless tower. The
// navigation bar's map button shows it.
class MapPanel : public BasePanel {
public:
    PanelType panelType() const override { return PanelType::Map; }

    // The first showing: fills the three lists from the map table and wires the buttons.
    void Awake() override;

    // Set by the scene.
    engine::GameObject* content1 = nullptr;  // human realm maps
    engine::GameObject* content2 = nullptr;  // spirit realm maps
    engine::GameObject* content3 = nullptr;  // immortal realm maps
    engine::Template map_Prefab;
    engine::Button* human_Btn = nullptr;
    engine::Button* spirit_Btn = nullptr;
    engine::Button* fairyland_Btn = nullptr;
    engine::Button* challenge_Btn = nullptr;
    engine::Button* yao_Btn = nullptr;

private:
    void FillLists();
    engine::GameObject& ListOf(MapType type) const;
    // Shows one realm list and hides the other two.
    void ShowList(engine::GameObject& list);

    void OnHuman();
    void OnSpirit();
    void OnFairyland();
    void OnChallenge();
    void OnEndless();
};
