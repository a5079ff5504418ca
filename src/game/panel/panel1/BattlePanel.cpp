/*
 * Runs the shared fight on one clock, timer1, and one flag, roundend. Update adds the frame's
 * time, then either strikes or, once a report has stood long enough, calls the derived panel's
 * NextRound. Strike weighs a single blow against the enemy's full hp and passes it to the fail or
 * the kill report, the latter paying through PayKill. The derived panel has to set an enemy
 * through SetEnemyConfig before the first strike.
 */
#include "game/panel/panel1/BattlePanel.h"

#include "engine/FrameDemand.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "game/config/UserConfig.h"
#include "game/rules/StrikeRoll.h"
#include "game/tool/ConstValue.h"

namespace {

const std::string REPORT_TITLE = "<color=yellow>战报:</color>\n";
const std::string GAINS_TITLE = "<color=green>收获:</color>\n";

std::string HpText(int32_t hp) { return "生命:" + std::to_string(hp); }

// RoleName returns a reference, so a missing name needs a string that outlives the call.
const std::string NO_NAME;

// The character's name, read where it is kept: the frame compares it with the stage's every frame.
const std::string& RoleName() {
    const auto& name = UserConfig::Instance().Role()->name;
    return name ? *name : NO_NAME;
}

}  // namespace

void BattlePanel::Update() {
    strikeView.Rise(engine::Time::deltaTime());
    timer1 += engine::Time::deltaTime();
    if (timer1 > INTERVAL_TIME) {
        roundend = true;
        // Subtracting keeps the surplus: a strike at 4.1 s leaves 0.1, so a late frame does not
        // delay the strikes after it.
        timer1 -= INTERVAL_TIME;
        Strike();
    } else if (roundend && timer1 > INTERVAL_ROUND_TIME) {
        roundend = false;
        fight_Txt->text.clear();
        NextRound();
    }
    strikeView.Show(timer1, INTERVAL_TIME, fight_Txt->text, RoleName());
    // The stage changes again at the next strike, or at the next round while a report stands.
    engine::FrameDemand::Within((roundend ? INTERVAL_ROUND_TIME : INTERVAL_TIME) - timer1);
}

void BattlePanel::SetEnemyConfig(const EnemyConfig& enemy) {
    enemyConfig = enemy;
    const std::string name = enemyConfig.name.value_or("");
    // Compared before the text is overwritten. An enemy of the same name, such as a retried one,
    // does not count as a change.
    if (name != enemy_name_Txt->text) ++enemyChanges;
    enemy_name_Txt->text = name;
    enemy_hp_Txt->text = HpText(enemyConfig.hp);
    hp_scrollbar->size = 1;
}

void BattlePanel::Strike() {
    const int32_t damage = UserConfig::Instance().Aggressivity() + engine::Random::Range(0, StrikeRoll::ROLLS);
    strikeView.Strike(damage, damage >= enemyConfig.hp);
    failsInARow = damage < enemyConfig.hp ? failsInARow + 1 : 0;
    if (damage < enemyConfig.hp)
        ReportFail(damage);
    else
        ReportKill(damage);
}

// With hp 200 and damage 50 the gauge stands at 0.75 and the text reads 生命:150/200. Only the
// display drops: enemyConfig.hp stays 200, so damage does not add up over strikes.
void BattlePanel::ReportFail(int32_t damage) {
    const int32_t hp = enemyConfig.hp;
    const int32_t left = hp - damage;
    hp_scrollbar->size = static_cast<float>(left) / static_cast<float>(hp);
    enemy_hp_Txt->text = HpText(left) + "/" + std::to_string(hp);
    fight_Txt->text = REPORT_TITLE + RoleName() + "造成伤害" + std::to_string(damage) + ",伤害少于" +
                      enemyConfig.name.value_or("") + "的生命值\n" + ConstValue::FAIL_CHALLENGE;
}

void BattlePanel::ReportKill(int32_t damage) {
    hp_scrollbar->size = 0;
    enemy_hp_Txt->text = HpText(0);
    const std::string gains = PayKill();
    fight_Txt->text = REPORT_TITLE + RoleName() + "造成伤害" + std::to_string(damage) + ",击杀了" +
                      enemyConfig.name.value_or("") + "\n" + ConstValue::SUCCESS_CHALLENGE + "\n" + GAINS_TITLE + gains;
}
