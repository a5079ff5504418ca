#include "game/guide/MapGates.h"

#include "game/config/StateType.h"
#include "game/panel/panel1/MapPanel.h"

namespace {

std::string Level(int32_t grade) { return std::to_string(grade) + "级"; }

std::optional<std::string> Gate(const RoleConfig& role, StateType realm, int32_t grade) {
    if (role.stateConfig.type >= realm && role.grade >= grade) return std::nullopt;
    return DisplayName(realm) + " " + Level(grade);
}

std::optional<std::string> Gate(const RoleConfig& role, int32_t grade) {
    if (role.grade >= grade) return std::nullopt;
    return Level(grade);
}

}  // namespace

std::optional<std::string> MapGates::WorldGate(MapType world, const RoleConfig& role) {
    if (world == MapType::人界) return std::nullopt;
    if (world == MapType::灵界) return Gate(role, MapPanel::SPIRIT_REALM, MapPanel::SPIRIT_GRADE);
    return Gate(role, MapPanel::FAIRYLAND_REALM, MapPanel::FAIRYLAND_GRADE);
}

std::optional<std::string> MapGates::TowerGate(const RoleConfig& role) { return Gate(role, MapPanel::ENDLESS_GRADE); }

std::optional<std::string> MapGates::BossGate(const RoleConfig& role) { return Gate(role, MapPanel::CHALLENGE_GRADE); }
