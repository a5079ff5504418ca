/*
 * Picks the landscape, the hint and the boss overlay afresh each frame from which battle panel is
 * active. Nothing notifies the stage of a change of battle; it reads the panels' own state.
 * ShowBossFight only fills the overlay and starts its countdown, which Update runs down and ends.
 */
#include "game/panel/panel1/BattleStage.h"

#include <algorithm>

#include "engine/FrameDemand.h"
#include "engine/Time.h"
#include "game/panel/panel1/EndlessPanel.h"
#include "game/panel/panel1/LevelPanel.h"
#include "game/tool/ConstValue.h"

void BattleStage::Update() {
    const size_t shown = Shown();
    for (size_t i = 0; i < landscapes.size(); ++i) landscapes[i]->SetActive(i == shown);
    battle_hint->SetActive(!levelPanel->gameObject().activeSelf() && !endlessPanel->gameObject().activeSelf());
    if (!boss_root->activeSelf()) return;
    bossLeft -= engine::Time::deltaTime();
    if (bossLeft <= 0)
        boss_root->SetActive(false);
    else
        engine::FrameDemand::Within(bossLeft);
}

void BattleStage::ShowBossFight(const std::string& bossName, bool won) {
    boss_name_Txt->text = bossName;
    boss_result_Txt->text = won ? ConstValue::SUCCESS_CHALLENGE : ConstValue::FAIL_CHALLENGE;
    boss_result_Txt->color = won ? wonColor : lostColor;
    // A second fight during the countdown starts the full time again.
    bossLeft = BOSS_FIGHT_SECONDS;
    boss_root->SetActive(true);
}

size_t BattleStage::Shown() const {
    if (endlessPanel->gameObject().activeSelf()) return TOWER;
    if (!levelPanel->gameObject().activeSelf()) return 0;
    // The cap keeps a map's type off the tower's landscape: a type of 3 or more shows index 2.
    return std::min(static_cast<size_t>(levelPanel->Map().type), TOWER - 1);
}
