/*
 * Shows the sect's cave and handles its two purchases of progress, the level-up and the daily
 * collection. Both work on the shared CaveConfig itself, so the changes land in the sect's own
 * cave, and both redraw from it afterwards. SetCaveConfig has to come before either button is
 * used, since the handlers read the cave without a check.
 */
#include "game/panel/panel1/CavePanel.h"

#include <string>

#include "engine/DateTime.h"
#include "game/config/UserConfig.h"
#include "game/manager/PoolManager.h"
#include "game/manager/UIManager.h"
#include "game/panel/panel1/RolePanel.h"
#include "game/tool/PurchaseCheck.h"
#include "game/tool/Refuse.h"

void CavePanel::Awake() {
    open_Btn->AddListener([this] { Open(); });
    get_Btn->AddListener([this] { Get(); });
}

void CavePanel::SetCaveConfig(std::shared_ptr<CaveConfig> cave) {
    caveConfig = std::move(cave);
    grade_Txt->text = "等级:lv" + std::to_string(caveConfig->grade);
    gold_Txt->text = "金币:" + std::to_string(caveConfig->gold);
    RefreshToday();
}

void CavePanel::RefreshToday() {
    yield_Txt->text = "修为+" + std::to_string(caveConfig->GetAcc());
    claimed_Txt->text =
        caveConfig->gettime == engine::DateTime::Now().ToShortDateString() ? "今日已领取" : "今日尚未领取";
}

void CavePanel::Open() {
    if (!PurchaseCheck::LevelUp(caveConfig->gold, caveConfig->grade, caveConfig->maxgrade)) return;
    // The price is taken before the cave levels up, so the amount paid is the one just checked.
    // Widening to 64 bits first keeps the negation from overflowing.
    UserConfig::Instance().GoldUpdate(-int64_t{caveConfig->gold});
    caveConfig->Open();
    SetCaveConfig(caveConfig);
}

void CavePanel::Get() {
    const std::string today = engine::DateTime::Now().ToShortDateString();
    if (caveConfig->gettime == today) return Refuse("今日已获取");
    // The day is stored before RefreshToday runs, which compares it to choose the claimed label.
    caveConfig->gettime = today;
    const int32_t yield = caveConfig->GetAcc();
    UserConfig& profile = UserConfig::Instance();
    profile.Role()->accumulation += yield;
    PoolManager::Instance()->OutMsg("修为+" + std::to_string(yield));
    RefreshToday();
    UIManager::Instance()->GetPanel<RolePanel>(PanelType::Role).SetRoleConfig(profile.Role());
}
