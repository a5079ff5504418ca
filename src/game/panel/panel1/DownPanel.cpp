/*
 * Wires the bar's buttons to the panel manager. Five of them just show their panel; the role and
 * the sect panels are also handed their current record at each press, so they redraw with what the
 * profile holds then.
 */
#include "game/panel/panel1/DownPanel.h"

#include "game/config/UserConfig.h"
#include "game/manager/UIManager.h"
#include "game/panel/PanelType.h"
#include "game/panel/panel1/RolePanel.h"
#include "game/panel/panel1/SectPanel.h"
#include "game/rules/Gates.h"
#include "game/tool/ConstValue.h"
#include "game/tool/Refuse.h"

namespace {
void Show(PanelType type) { UIManager::Instance()->ShowPanel(type); }
}  // namespace

void DownPanel::Start() {
    role_Btn->AddListener(&DownPanel::ShowRole);
    other_Btn->AddListener([] { Show(PanelType::Other); });
    spirit_Btn->AddListener([] { Show(PanelType::Spirit); });
    map_Btn->AddListener([] { Show(PanelType::Map); });
    bag_Btn->AddListener([] { Show(PanelType::Bag); });
    shop_Btn->AddListener([] { Show(PanelType::Shop); });
    sect_Btn->AddListener(&DownPanel::ShowSect);
}

void DownPanel::ShowRole() {
    UIManager::Instance()->ShowPanel<RolePanel>(PanelType::Role).SetRoleConfig(UserConfig::Instance().Role());
}

void DownPanel::ShowSect() {
    // The gate is tested at each press, so the sect opens as soon as the character qualifies. A
    // refusal returns before the panel is shown.
    if (!Gates::SECT.OpenTo(*UserConfig::Instance().Role())) return Refuse(ConstValue::UnlocksAt(Gates::SECT.grade));
    UIManager::Instance()->ShowPanel<SectPanel>(PanelType::Sect).SetSectConfig(UserConfig::Instance().GetSectConfig());
}
