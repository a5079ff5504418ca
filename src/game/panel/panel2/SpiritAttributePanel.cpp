/*
 * Shows one spirit's record and acts on it in place: SetSpiritConfig stores the shared record and
 * fills the labels, and the button handlers bound in Awake read and change that same record. A
 * spirit must be set before a button is tapped, since the handlers dereference it. Deploying
 * redraws only the state line and a re-roll redraws every label, while selling and feeding move on
 * to another panel.
 */
#include "game/panel/panel2/SpiritAttributePanel.h"

#include <string>

#include "game/config/UserConfig.h"
#include "game/manager/UIManager.h"
#include "game/panel/panel1/SpiritPanel.h"
#include "game/panel/panel3/SpiritEpPanel.h"
#include "game/tool/ConstValue.h"
#include "game/tool/ItemTexts.h"
#include "game/tool/OneToSpend.h"
#include "game/tool/Refuse.h"

namespace {

const std::string SELL_DEPLOYED_MSG = "精灵出战中";
const std::string HIGHEST_GRADE_MSG = "等级已达到最高";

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
    // At the top grade a fixed text replaces the progress; below it, nowep 30 and ep 100 read as
    // 30/100.
    ep_Txt->text = s.grade == s.maxgrade ? ConstValue::EXPERIENCE_AT_TOP
                                         : "经验:" + std::to_string(s.nowep) + "/" + std::to_string(s.ep);
    aggressivity_Txt->text = "攻击:" + std::to_string(s.GetAggressivity());
    sell_Txt->text = "价格:" + std::to_string(s.sellgold) + "金币";
    ShowEquipState();
}

void SpiritAttributePanel::ShowEquipState() {
    equip_Txt->text = spiritConfig->isequip ? "状态:" + ConstValue::SPIRIT_DEPLOYED : "状态:未出战";
}

void SpiritAttributePanel::Equip() {
    if (spiritConfig->isequip) return Refuse(ConstValue::SPIRIT_DEPLOYED);
    UserConfig::Instance().Spirit_Equip(spiritConfig);
    ShowEquipState();
}

void SpiritAttributePanel::Sell() {
    // Refused before any gold is paid or the list changes.
    if (spiritConfig->isequip) return Refuse(SELL_DEPLOYED_MSG);
    UserConfig& profile = UserConfig::Instance();
    profile.Gold_UpdateMsg(spiritConfig->sellgold);
    // Compares pointers, so another spirit with equal values stays; this panel's own pointer keeps
    // the record alive for DestroyPrefab.
    std::erase(profile.SpiritList(), spiritConfig);
    auto& list = UIManager::Instance()->ShowPanel<SpiritPanel>(PanelType::Spirit);
    list.DestroyPrefab(spiritConfig);
}

void SpiritAttributePanel::Feed() {
    if (spiritConfig->grade == spiritConfig->maxgrade) return Refuse(HIGHEST_GRADE_MSG);
    // Only checks for a pill; the feeding panel takes them once a count is confirmed.
    if (!OneToSpend::Pill(ConstValue::JULING_DAN)) return;
    auto& feeding = UIManager::Instance()->ShowPanel<SpiritEpPanel>(PanelType::SpiritEp);
    feeding.SetSpiritConfig(spiritConfig);
}

void SpiritAttributePanel::Requalify() {
    const OneToSpend pill = OneToSpend::Pill(ConstValue::BUTIAN_DAN);
    if (!pill) return;
    pill.Spend();
    spiritConfig->UpdateQualification();
    // Passes a copy of the pointer, so the record survives the move into the same member.
    SetSpiritConfig(spiritConfig);
}
