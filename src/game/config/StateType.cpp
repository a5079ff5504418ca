/*
 * Gives a realm its display text from a table matched by position; a realm added last must also
 * replace 渡劫巅峰 as the bound in DisplayName.
 */
#include "game/config/StateType.h"

#include <array>
#include <string_view>

#include "game/config/EnumNames.h"

namespace {
constexpr auto kNames = std::to_array<std::string_view>(
    {"无",       "练气初期", "练气中期", "练气后期", "筑基初期", "筑基中期", "筑基后期", "结丹初期",
     "结丹中期", "结丹后期", "元婴初期", "元婴中期", "元婴后期", "化神初期", "化神中期", "化神后期",
     "炼虚初期", "炼虚中期", "炼虚后期", "合体初期", "合体中期", "合体后期", "大乘初期", "大乘中期",
     "大乘后期", "渡劫初期", "渡劫中期", "渡劫后期", "渡劫巅峰"});
}  // namespace

std::string DisplayName(StateType value) { return EnumNames<StateType::渡劫巅峰>::Of(value, kNames); }
