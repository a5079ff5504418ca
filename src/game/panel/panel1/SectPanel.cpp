/*
 * Shows the profile's sect and leads on to its services. Three buttons open a panel by type alone,
 * while the cave's panel is also given the sect's cave record. SetSectConfig must run before a
 * level-up or a visit to the cave, as both read sectConfig unchecked.
 */
#include "game/panel/panel1/SectPanel.h"

#include <string>

#include "game/config/UserConfig.h"
#include "game/manager/UIManager.h"
#include "game/panel/panel1/CavePanel.h"
#include "game/tool/PurchaseCheck.h"

namespace {
void ShowService(PanelType type) { UIManager::Instance()->ShowPanel(type); }
}  // namespace

void SectPanel::Awake() {
    magic_Btn->AddListener([] { ShowService(PanelType::Magic); });
    up_Btn->AddListener([this] { UpGrade(); });
    refinedan_Btn->AddListener([] { ShowService(PanelType::RefineDan); });
    shop_Btn->AddListener([] { ShowService(PanelType::SectShop); });
    cave_Btn->AddListener([this] { ShowCave(); });
}

void SectPanel::SetSectConfig(std::shared_ptr<SectConfig> sect) {
    sectConfig = std::move(sect);
    name_Txt->text = sectConfig->name.value_or("");
    grade_Txt->text = "等级:lv" + std::to_string(sectConfig->grade);
    gold_Txt->text = "金币:" + std::to_string(sectConfig->gold);
    introduce_Txt->text = "伤害提升" + std::to_string(sectConfig->GetValue()) + "%";
}

void SectPanel::UpGrade() {
    if (!PurchaseCheck::LevelUp(sectConfig->gold, sectConfig->grade, sectConfig->maxgrade)) return;
    UserConfig::Instance().Sect_UpGrade();
    // Redraws the labels after the level-up. The pointer is passed by value, so handing the member
    // to its own setter does not lose the record.
    SetSectConfig(sectConfig);
}

void SectPanel::ShowCave() {
    auto& cave = UIManager::Instance()->ShowPanel<CavePanel>(PanelType::Cave);
    cave.SetCaveConfig(sectConfig->cave);
}
