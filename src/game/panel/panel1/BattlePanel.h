#pragma once
#include <cstdint>
#include <string>

#include "engine/Scrollbar.h"
#include "engine/Text.h"
#include "game/config/EnemyConfig.h"
#include "game/panel/BasePanel.h"
#include "game/panel/panel1/StrikeView.h"

// The fight both battle panels run while shown: every INTERVAL_TIME seconds the character strikes
// the current enemy once, the report stays INTERVAL_ROUND_TIME seconds, then the next round comes.
// LevelPanel and EndlessPanel derive from it and say what a kill pays and how a round begins.
class BattlePanel : public BasePanel {
public:
    void Update() override;

    const EnemyConfig& GetEnemyConfig() const { return enemyConfig; }
    // Stores the enemy and shows it afresh: its name, "生命:N" and a full gauge.
    void SetEnemyConfig(const EnemyConfig& enemy);

    float Timer() const { return timer1; }
    bool RoundEnded() const { return roundend; }
    // Strikes in a row that failed to kill, since the last kill or the fight's start; the stage's
    // advice reads it.
    int32_t FailsInARow() const { return failsInARow; }
    // How many times the enemy on the plate has changed its name since the fight was built; the
    // stage's motion reads it to walk the next enemy in without comparing names every frame.
    uint32_t EnemyChanges() const { return enemyChanges; }

    // Set by the scene.
    engine::Text* level_Txt = nullptr;
    engine::Text* enemy_name_Txt = nullptr;
    engine::Text* enemy_hp_Txt = nullptr;
    engine::Text* fight_Txt = nullptr;
    engine::Scrollbar* hp_scrollbar = nullptr;
    StrikeView strikeView;

    const float INTERVAL_TIME = 4.0f;        // seconds from one strike to the next
    const float INTERVAL_ROUND_TIME = 2.0f;  // seconds after a strike at which the next round comes

protected:
    // Pays a kill of the current enemy and returns the gains lines of its report.
    virtual std::string PayKill() = 0;
    // Brings on the next round once the report of a strike has stood its time.
    virtual void NextRound() = 0;

    float timer1 = 0;       // seconds gathered towards the next strike
    bool roundend = false;  // from a strike until the next round
    EnemyConfig enemyConfig;
    int32_t failsInARow = 0;

private:
    uint32_t enemyChanges = 0;

    void Strike();
    void ReportFail(int32_t damage);
    void ReportKill(int32_t damage);
};
