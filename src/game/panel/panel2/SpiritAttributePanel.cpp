#include "game/panel/panel2/SpiritAttributePanel.h"

#include <string>

#include "game/config/UserConfig.h"
#include "game/manager/PoolManager.h"
#include "game/manager/UIManager.h"
#include "game/panel/panel1/SpiritPanel.h"
#include "game/panel/panel3/SpiritEpPanel.h"
#include "game/tool/ConstValue.h"
#include "game/tool/ItemTexts.h"

namespace {

const std::string SELL_DEPLOYED_MSG = "精灵出战中";
const std::string HIGHEST_GRADE_MSG = "等级已达到最高";

void Say(const std::string& text) { PoolManager::Instance()->OutMsg(text); }

}  // namespace

void SpiritAttributePanel::Awake() {
    equip_Btn->AddListener([this] { Equip(); });
    qualification_Btn->AddListener([this] { Requalify(); });
    sell_Btn->AddListener([this] { Sell(); });
    ep_Btn->AddListener([this] { Feed(); });
    cancel_Btn->AddListener([] { UIManager::Instance()->ShowPanel(PanelType::Spirit); });
}

void SpiritAttributePanel::SetSpiritConfig(std::shared_ptr<SpiritConfig> spirit) {
    spiritConfig = std::move(spirit);
    const SpiritConfig& s = *spiritConfig;
    name_Txt->text = s.name.value_or("");
    ItemTexts::TintSeal(seal, static_cast<int32_t>(s.type));
    grade_Txt->text = "等级:lv" + std::to_string(s.grade);
    quality_Txt->text = ItemTexts::Quality(DisplayName(s.type));
    qualification_Txt->text = "资质:" + std::to_string(s.qualification);
    ep_Txt->text = s.grade == s.maxgrade ? ConstValue::EXPERIENCE_AT_TOP
                                         : "经验:" + std::to_string(s.nowep) + "/" + std::to_string(s.ep);
    aggressivity_Txt->text = "攻击:" + std::to_string(s.GetAggressivity());
    sell_Txt->text = "价格:" + std::to_string(s.sellgold) + "金币";
    ShowEquipState();
}

void SpiritAttributePanel::ShowEquipState() {
    equip_Txt->text = spiritConfig->isequip ? "状态:" + DEPLOYED : "状态:未出战";
}

void SpiritAttributePanel::Equip() {
    if (spiritConfig->isequip) {
        Say(DEPLOYED);
        return;
    }
    UserConfig::Instance().Spirit_Equip(spiritConfig);
    ShowEquipState();
}

void SpiritAttributePanel::Sell() {
    if (spiritConfig->isequip) {
        Say(SELL_DEPLOYED_MSG);
        return;
    }
    UserConfig& profile = UserConfig::Instance();
    profile.Gold_UpdateMsg(spiritConfig->sellgold);
    std::erase(profile.SpiritList(), spiritConfig);
    auto& list = UIManager::Instance()->ShowPanel<SpiritPanel>(PanelType::Spirit);
    list.DestroyPrefab(spiritConfig);
}

void SpiritAttributePanel::Feed() {
    if (spiritConfig->grade == spiritConfig->maxgrade) {
        Say(HIGHEST_GRADE_MSG);
        return;
    }
    if (!UserConfig::Instance().Dan_Find(ConstValue::JULING_DAN)) {
        Say(ConstValue::JULING_DAN + "不足");
        return;
    }
    auto& feeding = UIManager::Instance()->ShowPanel<SpiritEpPanel>(PanelType::SpiritEp);
    feeding.SetSpiritConfig(spiritConfig);
}

void SpiritAttributePanel::Requalify() {
    UserConfig& profile = UserConfig::Instance();
    const std::shared_ptr<DanConfig> pill = profile.Dan_Find(ConstValue::BUTIAN_DAN);
    if (!pill) {
        Say(ConstValue::BUTIAN_DAN + "不足");
        return;
    }
    profile.Dan_Use(pill, 1);
    spiritConfig->UpdateQualification();
    SetSpiritConfig(spiritConfig);
}
