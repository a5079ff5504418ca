#pragma once
#include <cstdint>
#include <string>

class RoleConfig;

// Our own lines of what the player holds beside what an action spends: the character sheet's
// pills held and the next realm with its breakthrough's chance, and the amount dialogs' held and
// most. The character sheet and the amount dialogs show them.
class HoldingLines {
public:
    HoldingLines() = delete;

    // "持有5颗".
    static std::string Held(int32_t count);
    // The next realm and the breakthrough's chance, "→练气中期 成功率0.05%", or "已达最高境界" at the top.
    static std::string NextRealm(const RoleConfig& role);
    // A pill dialog's: "持有5颗，最多可服用5颗" with the dialog's verb.
    static std::string Pills(int32_t held, const std::string& verb);
    // A dialog selling for gold: "持有金币1200，最多可购买2个" with its verb and unit; "不限"
    // where nothing holds the count back.
    static std::string Goods(int64_t gold, int32_t most, const std::string& verb, const std::string& unit);
};
