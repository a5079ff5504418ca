#pragma once
#include <array>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

class EndlessPanel;
class LevelPanel;

// The battle area's stage behind the two battle panels: the landscape of the world being fought
// in (the map's, the tower's, the human world's while idle), the hint while no battle runs, and a
// boss fight shown over it for a moment while it resolves. The scene builds it; a boss entry's
// challenge shows its fight on it through the panel manager.
class BattleStage : public engine::Behaviour {
public:
    void Update() override;

    // Shows the boss's fight for BOSS_FIGHT_SECONDS: its name and whether the hero won.
    void ShowBossFight(const std::string& bossName, bool won);

    // Set by the scene: the landscapes of 人界, 灵界, 仙界 and the tower, in that order.
    std::array<engine::GameObject*, 4> landscapes{};
    engine::GameObject* battle_hint = nullptr;
    LevelPanel* levelPanel = nullptr;
    EndlessPanel* endlessPanel = nullptr;
    engine::GameObject* boss_root = nullptr;
    engine::Text* boss_name_Txt = nullptr;
    engine::Text* boss_result_Txt = nullptr;
    engine::Color wonColor;
    engine::Color lostColor;

    static constexpr float BOSS_FIGHT_SECONDS = 2.5f;
    static constexpr size_t TOWER = 3;

private:
    // Which landscape the stage shows now.
    size_t Shown() const;

    float bossLeft = 0;  // seconds the boss fight stays on the stage
};
