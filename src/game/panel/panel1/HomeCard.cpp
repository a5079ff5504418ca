/*
 * Composes the home card from the profile and from whichever battle panel is active. Refresh
 * writes the character's own lines, then lets RefreshPlace describe the current fight and
 * RefreshUnlock name the next gate. The card holds no copy of these values, so it shows a change
 * only after another Refresh.
 */
#include "game/panel/panel1/HomeCard.h"

#include <algorithm>
#include <array>

#include "engine/GameObject.h"
#include "game/config/UserConfig.h"
#include "game/manager/UIManager.h"
#include "game/panel/panel1/EndlessPanel.h"
#include "game/panel/panel1/LevelPanel.h"
#include "game/panel/panel1/OtherPanel.h"
#include "game/panel/panel1/RolePanel.h"
#include "game/rules/Gates.h"
#include "game/rules/TowerCycle.h"

namespace {

// What opens at a level (and, for the higher worlds' maps, a realm); the card names the first one
// the character has not reached yet.
struct Unlock {
    const char* name;
    Gate gate;
};

// In the order a character reaches them.
constexpr std::array<Unlock, 5> kUnlocks{{
    {"宗门", Gates::SECT},
    {"镇妖塔", Gates::TOWER},
    {"首领挑战", Gates::BOSSES},
    {"灵界地图", Gates::SPIRIT_MAPS},
    {"仙界地图", Gates::FAIRYLAND_MAPS},
}};

// Equal bounds give a single number: 5 and 5 read "+5", while 5 and 9 read "+5~9".
std::string Range(const char* caption, int32_t low, int32_t high) {
    return std::string(caption) + "+" + std::to_string(low) + (high == low ? "" : "~" + std::to_string(high));
}

bool Shown(const BattlePanel* panel) { return panel && panel->gameObject().activeSelf(); }

}  // namespace

void HomeCard::Refresh() {
    const UserConfig& profile = UserConfig::Instance();
    const RoleConfig& role = *profile.Role();
    name_Txt->text = role.name.value_or("");
    state_Txt->text = RolePanel::StateText(role);
    grade_Txt->text = RolePanel::GradeText(role);
    ep_Txt->text = RolePanel::EpText(role);
    // The bar is full at the maximum level, and also when ep is zero or less, which keeps the
    // division from a zero divisor. Otherwise 30 of 120 gives 0.25, and the clamp holds 150 of 120
    // at 1.
    ep_scrollbar->size = role.grade == role.maxgrade || role.ep <= 0
                             ? 1.0f
                             : std::clamp(static_cast<float>(role.nowep) / static_cast<float>(role.ep), 0.0f, 1.0f);
    aggressivity_Txt->text = OtherPanel::DAMAGE_TEXT + std::to_string(profile.Aggressivity());
    RefreshPlace();
    RefreshUnlock();
}

void HomeCard::RefreshPlace() {
    const UIManager* ui = UIManager::Instance();
    // The tower is tested first, as on the battle stage. A missing manager or panel counts as no
    // battle and falls through to the hint to choose a map.
    if (ui && Shown(ui->endlessPanel)) {
        place_Txt->text = "历练:镇妖塔 第" + std::to_string(UserConfig::Instance().Endless_Index()) + "层";
        pay_Txt->text = "每层:钻石+" + std::to_string(TowerCycle::FLOOR_DIAMONDS);
    } else if (ui && Shown(ui->levelPanel)) {
        const MapConfig& map = ui->levelPanel->Map();
        place_Txt->text = "历练:" + map.name.value_or("");
        pay_Txt->text =
            "每次击杀:" + Range("经验", map.minep, map.maxep) + "  " + Range("金币", map.mingold, map.maxgold);
    } else {
        place_Txt->text = "历练:尚未选择地图";
        pay_Txt->text = "点击「地图」选择历练之地，角色会自动战斗";
    }
}

void HomeCard::RefreshUnlock() {
    const RoleConfig& role = *UserConfig::Instance().Role();
    for (const Unlock& unlock : kUnlocks) {
        if (unlock.gate.OpenTo(role)) continue;
        std::string needs = "lv" + std::to_string(unlock.gate.grade);
        // The realm is added only where the gate has one: a gate of level 30 without a realm reads
        // "lv30".
        if (unlock.gate.realm != StateType::无) needs += "·" + DisplayName(unlock.gate.realm);
        unlock_Txt->text = "下一解锁:" + std::string(unlock.name) + " (" + needs + ")";
        return;
    }
    unlock_Txt->text = "已解锁全部玩法";
}
