#include "game/panel/panel2/StackOutlook.h"

#include <memory>
#include <string>
#include <vector>

#include "game/config/UserConfig.h"
#include "game/manager/JsonManager.h"
#include "game/tool/ConstValue.h"

namespace {

// Where each pill and stone is spent: the panel and the button that take it, and what it raises.
struct Use {
    const std::string& name;
    const char* where;
};
const Use kUses[] = {
    {ConstValue::ZHUJI_DAN, "角色 · 突破，晋升下一境界"},
    {ConstValue::HUANGLONG_DAN, "角色 · 修为服丹，增加修为"},
    {ConstValue::ZHENYUAN_DAN, "角色 · 经验服丹，增加经验"},
    {ConstValue::SHENHUN_DAN, "角色 · 凝魂，神魂提升一阶"},
    {ConstValue::XIUSUI_DAN, "角色 · 洗髓，随机重塑体质"},
    {ConstValue::JULING_DAN, "灵宠详情 · 喂养，增加灵宠经验"},
    {ConstValue::BUTIAN_DAN, "灵宠详情 · 重塑资质"},
    {ConstValue::STRENGTHSTONE_PROP, "装备详情 · 强化，武器强化等级+1"},
    {ConstValue::UPSTARSTONE_PROP, "功法详情 · 升星，功法星级+1"},
    {ConstValue::WASHSTONE_PROP, "宗门法宝 · 洗练，重新随机成长"},
};

std::string UseOf(const std::string& name) {
    for (const Use& use : kUses)
        if (use.name == name) return use.where;
    return "暂无用处";
}

template <class Record>
const ItemStack* Named(const std::vector<std::shared_ptr<Record>>& table, const std::string& name) {
    for (const auto& row : table)
        if (row->name == name) return row.get();
    return nullptr;
}

// The table row of the stack's kind, or the stack itself where the table has no such row.
const ItemStack& RowOf(StackOutlook::Source source, const ItemStack& stack) {
    const std::string name = stack.name.value_or("");
    const JsonManager& tables = JsonManager::Instance();
    const ItemStack* row =
        source == StackOutlook::Source::Refining ? Named(tables.DanConfigs(), name) : Named(tables.PropConfigs(), name);
    return row ? *row : stack;
}

// "宗门12级（还差3级）", or "宗门1级（已达到）" once the sect stands there.
std::string Needs(int32_t grade, int32_t sect) {
    const std::string level = "宗门" + std::to_string(grade) + "级";
    return sect >= grade ? level + "（已达到）" : level + "（还差" + std::to_string(grade - sect) + "级）";
}

}  // namespace

void StackOutlook::Refresh() {
    const ItemStack* stack = shown();
    if (!stack) return;
    const SectConfig& sect = *UserConfig::Instance().GetSectConfig();
    const ItemStack& row = RowOf(source, *stack);
    use_Txt->text = UseOf(stack->name.value_or(""));
    price_Txt->text = "金币:" + std::to_string(row.gold);
    needs_Txt->text = Needs(row.grade, sect.grade);
    if (left_Txt) left_Txt->text = std::to_string(sect.refineamount) + "次";
}
