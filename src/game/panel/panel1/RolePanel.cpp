#include "game/panel/panel1/RolePanel.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/Random.h"
#include "game/config/UserConfig.h"
#include "game/manager/JsonManager.h"
#include "game/manager/PoolManager.h"
#include "game/manager/UIManager.h"
#include "game/panel/panel3/RoleCultivationPanel.h"
#include "game/panel/panel3/RoleEpPanel.h"
#include "game/tool/ConstValue.h"

namespace {

void Say(const std::string& msg) { PoolManager::Instance()->OutMsg(msg); }

// The first row of a value table whose `type` is `type`. The game tables hold one for every
// realm, soul stage and constitution; a missing one is a table fault, raised before anything is
// spent.
template <class Row, class Type>
const Row& RowOfType(const std::vector<Row>& rows, Type type) {
    const auto found = std::find_if(rows.begin(), rows.end(), [type](const Row& row) { return row.type == type; });
    if (found == rows.end()) throw std::runtime_error(DisplayName(type) + "为空");
    return *found;
}

template <class Type>
Type Next(Type type) {
    return static_cast<Type>(static_cast<int32_t>(type) + 1);
}

}  // namespace

void RolePanel::Awake() {
    ep_Btn->AddListener([this] { OnEp(); });
    state_Btn->AddListener([this] { OnState(); });
    passive_up_Btn->AddListener([this] { OnPassiveUp(); });
    soul_up_Btn->AddListener([this] { OnSoulUp(); });
    con_up_Btn->AddListener([this] { OnConUp(); });
    cul_up_Btn->AddListener([this] { OnCulUp(); });
}

void RolePanel::SetRoleConfig(std::shared_ptr<RoleConfig> role) {
    roleConfig = std::move(role);
    RefreshLabels();
}

std::string RolePanel::GradeText(const RoleConfig& role) { return "等级:lv" + std::to_string(role.grade); }

std::string RolePanel::EpText(const RoleConfig& role) {
    return role.grade == role.maxgrade ? ConstValue::EXPERIENCE_AT_TOP
                                       : "经验:" + std::to_string(role.nowep) + "/" + std::to_string(role.ep);
}

std::string RolePanel::StateText(const RoleConfig& role) { return "境界:" + DisplayName(role.stateConfig.type); }

void RolePanel::RefreshLabels() {
    const RoleConfig& role = *roleConfig;
    name_Txt->text = role.name.value_or("");
    grade_Txt->text = GradeText(role);
    aggressivity_Txt->text = "攻击:" + std::to_string(role.GetAggressivity());
    ep_Txt->text = EpText(role);
    state_Txt->text = StateText(role);
    passive_Txt->text = "被动:lv" + std::to_string(role.passivegrade);
    soul_Txt->text = "神魂:" + DisplayName(role.soulConfig.type);
    con_Txt->text = "体质:" + DisplayName(role.constitutionConfig.type);
    cul_Txt->text = "修为:" + std::to_string(role.accumulation) + "/" + std::to_string(role.stateConfig.time);
    passivegold_Txt->text = "金币:" + std::to_string(role.passivegold);
}

void RolePanel::OnEp() {
    if (roleConfig->grade == roleConfig->maxgrade) return;
    if (!UserConfig::Instance().Dan_Find(ConstValue::ZHENYUAN_DAN)) return Say(ConstValue::ZHENYUAN_DAN + "不足");
    UIManager::Instance()->ShowPanel<RoleEpPanel>(PanelType::RoleEp).SetRoleConfig(roleConfig);
}

void RolePanel::OnState() {
    RoleConfig& role = *roleConfig;
    if (role.accumulation < role.stateConfig.time) return Say("修为不足");
    if (role.stateConfig.type == StateType::渡劫巅峰) return Say("修为已达到最高");
    UserConfig& profile = UserConfig::Instance();
    const std::shared_ptr<DanConfig> pill = profile.Dan_Find(ConstValue::ZHUJI_DAN);
    if (!pill) return Say(ConstValue::ZHUJI_DAN + "数量为0");
    const StateConfig& next = RowOfType(JsonManager::Instance().StateConfigs(), Next(role.stateConfig.type));
    profile.Dan_Use(pill, 1);
    role.accumulation -= role.stateConfig.time;
    const bool success = engine::Random::Range(0, BREAKTHROUGH_DRAWS) < role.stateConfig.range + BREAKTHROUGH_BONUS;
    if (success) role.stateConfig = next;
    Say(success ? ConstValue::BREACH_SUCCESS_MSG : ConstValue::BREACH_FAIL_MSG);
    RefreshLabels();
}

void RolePanel::OnPassiveUp() {
    UserConfig& profile = UserConfig::Instance();
    if (profile.Gold() < roleConfig->passivegold) return Say(ConstValue::GOLD_AMOUNT_NOT_ENOUGH_MSG);
    if (roleConfig->passivegrade == roleConfig->maxpassivegrade) return Say("等级达到最大");
    profile.GoldUpdate(-static_cast<int64_t>(roleConfig->passivegold));
    roleConfig->UpPassive();
    RefreshLabels();
}

void RolePanel::OnSoulUp() {
    if (roleConfig->soulConfig.type == SoulType::帝境后期) return Say("等级已达到最高");
    UserConfig& profile = UserConfig::Instance();
    const std::shared_ptr<DanConfig> pill = profile.Dan_Find(ConstValue::SHENHUN_DAN);
    if (!pill) return Say(PILL_NOT_ENOUGH_MSG);
    const SoulConfig& next = RowOfType(JsonManager::Instance().SoulConfigs(), Next(roleConfig->soulConfig.type));
    profile.Dan_Use(pill, 1);
    roleConfig->Soul(next);
    RefreshLabels();
}

void RolePanel::OnConUp() {
    UserConfig& profile = UserConfig::Instance();
    const std::shared_ptr<DanConfig> pill = profile.Dan_Find(ConstValue::XIUSUI_DAN);
    if (!pill) return Say(PILL_NOT_ENOUGH_MSG);
    // One of the constitutions, each as likely, the present one included.
    const auto drawn = static_cast<ConstitutionType>(
        engine::Random::Range(0, static_cast<int32_t>(ConstitutionType::混沌体) + 1));
    const ConstitutionConfig& constitution = RowOfType(JsonManager::Instance().ConstitutionConfigs(), drawn);
    profile.Dan_Use(pill, 1);
    roleConfig->Constitution(constitution);
    RefreshLabels();
}

void RolePanel::OnCulUp() {
    if (roleConfig->stateConfig.type == StateType::渡劫巅峰) return Say("境界到达版本最高");
    if (!UserConfig::Instance().Dan_Find(ConstValue::HUANGLONG_DAN)) return Say(ConstValue::HUANGLONG_DAN + "不足");
    UIManager::Instance()->ShowPanel<RoleCultivationPanel>(PanelType::RoleCultivation).SetRoleConfig(roleConfig);
}
