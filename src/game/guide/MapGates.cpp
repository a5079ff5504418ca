/*
 * Phrases what a shared gate still demands of a role. An empty result means the way is open, and
 * callers use it as the test for openness as well as for the caption.
 */
#include "game/guide/MapGates.h"

#include "game/config/StateType.h"
#include "game/rules/Gates.h"

namespace {

std::string Level(int32_t grade) { return std::to_string(grade) + "级"; }

// What the gate still asks of the character: its realm and level, or its level alone.
std::optional<std::string> Asks(const RoleConfig& role, const Gate& gate) {
    if (gate.OpenTo(role)) return std::nullopt;
    // A gate whose realm is 无 makes no realm demand to name, so the level stands alone.
    if (gate.realm == StateType::无) return Level(gate.grade);
    return DisplayName(gate.realm) + " " + Level(gate.grade);
}

}  // namespace

std::optional<std::string> MapGates::WorldGate(MapType world, const RoleConfig& role) {
    if (world == MapType::人界) return std::nullopt;
    if (world == MapType::灵界) return Asks(role, Gates::SPIRIT_MAPS);
    // Each world other than the two handled above falls under the fairyland gate.
    return Asks(role, Gates::FAIRYLAND_MAPS);
}

std::optional<std::string> MapGates::TowerGate(const RoleConfig& role) { return Asks(role, Gates::TOWER); }

std::optional<std::string> MapGates::BossGate(const RoleConfig& role) { return Asks(role, Gates::BOSSES); }
