#pragma once
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

class BattlePanel;
class EndlessPanel;
class LevelPanel;
struct MapConfig;
class RoleConfig;

// Tells the player on the stage when the enemy is too strong and what to do: after three failed
// strikes in a row, or after the first when no strike can kill, a caption drawn on the stage names
// the damage against the enemy's life and where to go instead; a kill takes it down. While the
// tower is fought and no advice, battle report or moment stands, a line says what the floor's enemy
// leaves to chance, what a floor pays and the next floor's life. It draws only its own labels. The
// scene puts it on the battle area.
class FightAdvice : public engine::Behaviour {
public:
    // Failed strikes in a row after which the caption shows, however the odds stand.
    static constexpr int32_t FAILS_BEFORE_ADVICE = 3;

    void Update() override;

    // The caption for the map battle on `map` at a total attack, or empty while none is due.
    static std::string MapAdvice(const MapConfig& map, int32_t fails, int32_t attack, const RoleConfig& role,
                                 float strikeSeconds);
    // The caption for the tower's floor enemy of `hp`, or empty while none is due.
    static std::string TowerAdvice(int32_t hp, int32_t fails, int32_t attack);
    // The tower's line: the floor's odds against the character's damage, its pay and the next
    // floor's life.
    static std::string TowerLine(int32_t floor, int32_t hp, int32_t exp, int32_t attack);

    // Set by the scene.
    LevelPanel* levelPanel = nullptr;
    EndlessPanel* endlessPanel = nullptr;
    engine::GameObject* advice_plate = nullptr;
    engine::Text* advice_Txt = nullptr;
    engine::GameObject* tower_plate = nullptr;
    engine::Text* tower_Txt = nullptr;
    const engine::GameObject* moment_root = nullptr;  // the moments' overlay, low over the tower line

private:
    // What the stage stands at: which fight, how many failures, which enemy; the labels are
    // written again only when it moves.
    struct Moment {
        const BattlePanel* panel = nullptr;
        int32_t fails = -1;
        int32_t hp = -1;
        int32_t floor = -1;
        bool reported = false;    // the report of a strike stands, over the foot of the stage
        bool celebrated = false;  // a moment's overlay stands there
        uint64_t revision = 0;
        friend bool operator==(const Moment&, const Moment&) = default;
    };

    Moment Now() const;
    void Draw(const Moment& moment);

    Moment drawn_;
};
