/*
 * Draws one shared role record into labels and runs the actions that grow it. The handlers that
 * change the record here check first, then pay, then write the record and redraw all labels
 * through RefreshLabels. The experience and cultivation buttons only check for a pill and hand the
 * same record to another panel. SetRoleConfig has to come before any tap or redraw, since the
 * handlers use the record without a null check.
 */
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
#include "game/rules/Breakthrough.h"
#include "game/tool/ConstValue.h"
#include "game/tool/OneToSpend.h"
#include "game/tool/PurchaseCheck.h"
#include "game/tool/Refuse.h"

namespace {

// The first row of a value table whose `type` is `type`. The game tables hold one for every
// realm, soul stage and constitution; a missing one is a table fault, raised before anything is
// spent.
template <class Row, class Type>
const Row& RowOfType(const std::vector<Row>& rows, Type type) {
    const auto found = std::find_if(rows.begin(), rows.end(), [type](const Row& row) { return row.type == type; });
    if (found == rows.end()) throw std::runtime_error(DisplayName(type) + "为空");
    return *found;
}

// Relies on the enumerators being numbered without gaps. The last one has no successor, so callers
// turn away the top realm or soul stage before calling.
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

// At the top level the fixed text replaces the fraction; below it, 30 of 100 experience reads
// "经验:30/100".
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
    // The pill is only looked for here, not spent; without one the panel stays closed.
    if (!OneToSpend::Pill(ConstValue::ZHENYUAN_DAN)) return;
    UIManager::Instance()->ShowPanel<RoleEpPanel>(PanelType::RoleEp).SetRoleConfig(roleConfig);
}

void RolePanel::OnState() {
    RoleConfig& role = *roleConfig;
    // Cultivation is checked before the top realm, so a character at the top with too little of it
    // gets the shortage message.
    if (role.accumulation < role.stateConfig.time) return Refuse("修为不足");
    if (role.stateConfig.type == StateType::渡劫巅峰) return Refuse("修为已达到最高");
    const OneToSpend pill = OneToSpend::Pill(ConstValue::ZHUJI_DAN, ConstValue::ZHUJI_DAN + "数量为0");
    if (!pill) return;
    // The next realm's row is found before the pill is spent, so a missing row throws while the
    // player still has everything.
    const StateConfig& next = RowOfType(JsonManager::Instance().StateConfigs(), Next(role.stateConfig.type));
    pill.Spend();
    // The cost is the current realm's, so it must be taken before a success replaces stateConfig.
    // With 130 gathered and a time of 100, 30 remain. A failed attempt costs the same cultivation
    // and pill.
    role.accumulation -= role.stateConfig.time;
    const bool success = Breakthrough::Attempt(role.stateConfig.range);
    if (success) role.stateConfig = next;
    PoolManager::Instance()->OutMsg(success ? ConstValue::BREACH_SUCCESS_MSG : ConstValue::BREACH_FAIL_MSG);
    RefreshLabels();
}

void RolePanel::OnPassiveUp() {
    // Gold comes before the level cap, so a player short of gold at the maximum level is stopped
    // by the gold check.
    if (!PurchaseCheck::GoldCovers(roleConfig->passivegold)) return;
    if (roleConfig->passivegrade == roleConfig->maxpassivegrade) return Refuse("等级达到最大");
    // Charged before UpPassive runs, so the sum taken is the one the gold check covered. The cast
    // makes the negation a 64-bit one.
    UserConfig::Instance().GoldUpdate(-static_cast<int64_t>(roleConfig->passivegold));
    roleConfig->UpPassive();
    RefreshLabels();
}

void RolePanel::OnSoulUp() {
    // Must precede Next, which would otherwise step past the last soul stage.
    if (roleConfig->soulConfig.type == SoulType::帝境后期) return Refuse("等级已达到最高");
    const OneToSpend pill = OneToSpend::Pill(ConstValue::SHENHUN_DAN, PILL_NOT_ENOUGH_MSG);
    if (!pill) return;
    const SoulConfig& next = RowOfType(JsonManager::Instance().SoulConfigs(), Next(roleConfig->soulConfig.type));
    pill.Spend();
    roleConfig->Soul(next);
    RefreshLabels();
}

void RolePanel::OnConUp() {
    const OneToSpend pill = OneToSpend::Pill(ConstValue::XIUSUI_DAN, PILL_NOT_ENOUGH_MSG);
    if (!pill) return;
    // One of the constitutions, each as likely, the present one included.
    const auto drawn =
        static_cast<ConstitutionType>(engine::Random::Range(0, static_cast<int32_t>(ConstitutionType::混沌体) + 1));
    // Found before the pill is spent, like the other rows. The pill goes even when the draw
    // repeats the present constitution.
    const ConstitutionConfig& constitution = RowOfType(JsonManager::Instance().ConstitutionConfigs(), drawn);
    pill.Spend();
    roleConfig->Constitution(constitution);
    RefreshLabels();
}

void RolePanel::OnCulUp() {
    // Only the top realm closes this way of growing; the pill itself is not spent by this handler.
    if (roleConfig->stateConfig.type == StateType::渡劫巅峰) return Refuse("境界到达版本最高");
    if (!OneToSpend::Pill(ConstValue::HUANGLONG_DAN)) return;
    UIManager::Instance()->ShowPanel<RoleCultivationPanel>(PanelType::RoleCultivation).SetRoleConfig(roleConfig);
}
