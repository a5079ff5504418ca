#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/DateTime.h"

// The texts and numbers several screens share, the grade colours of item names, and the two
// helpers of the save file: its scramble and the network date that stamps each start.
class ConstValue {
public:
    ConstValue() = delete;

    static inline const std::string FAIL_CHALLENGE = "挑战失败";
    static inline const std::string SUCCESS_CHALLENGE = "挑战成功";
    static inline const std::string AMOUNT_NOT_ENOUGH = "数量不足";
    static inline const std::string GOLD_AMOUNT_NOT_ENOUGH_MSG = "金币不足";
    static inline const std::string EQUIP_ALREADY_MSG = "已配备";
    static inline const std::string SKILLED_NOTENOUGH_MSG = "熟练度不足";
    static inline const std::string BREACH_SUCCESS_MSG = "突破成功";
    static inline const std::string BREACH_FAIL_MSG = "突破失败";
    static inline const std::string MAX_GRADE_MSG = "等级已达到最大";
    static inline const std::string GRADE_NOT_ENOUGH_MSG = "等级不足";
    static inline const std::string PROP_NOT_ENOUGH_MSG = "道具不足";
    static inline const std::string DIAMOND_AMOUNT_NOT_ENOUGH_MSG = "钻石不足";
    static inline const std::string SPIRIT_FULL_MSG = "精灵数量已满";
    static inline const std::string REFINE_AMOUNT_NOT_ENOUGH_MSG = "炼丹次数不足";
    // The deployed spirit's mark, on its list entry and detail, and the deploy refusal.
    static inline const std::string SPIRIT_DEPLOYED = "出战中";
    // The terminal's one line when the start could not read the network date.
    static inline const std::string NO_NET_TIME_NOTICE =
        "没有连上网络，取不到网络时间：每日奖励要等连上网络后才能领取。";
    // What the character and spirit sheets show for experience at the highest level.
    static inline const std::string EXPERIENCE_AT_TOP = "经验:------";

    // The most spirits a player holds; the spirit shop and the spirit list's purchase stop there.
    static constexpr int SPIRIT_CAPACITY = 100;

    // Names of the props and pills as the game tables spell them; items are found by name.
    static inline const std::string STRENGTHSTONE_PROP = "强化石";
    static inline const std::string UPSTARSTONE_PROP = "升星石";
    static inline const std::string WASHSTONE_PROP = "洗练石";
    static inline const std::string JULING_DAN = "聚灵丹";
    static inline const std::string ZHUJI_DAN = "筑基丹";
    static inline const std::string SHENHUN_DAN = "神魂液";
    static inline const std::string ZHENYUAN_DAN = "真元丹";
    static inline const std::string XIUSUI_DAN = "修髓丹";
    static inline const std::string HUANGLONG_DAN = "黄龙丹";
    static inline const std::string BUTIAN_DAN = "补天丹";

    // The refusal of what opens at a character level: "50级解锁".
    static std::string UnlocksAt(int32_t grade);

    static constexpr int BASE_LEVEL_HP = 10;
    static constexpr int LEVEL_TEMP = 10;
    static constexpr int AGGRESSIVITY_TEMP = 10;
    // Copies a weapon or technique needs for an upgrade: the one it keeps and the one it spends.
    static constexpr int32_t UPGRADE_AMOUNT = 2;

    // The key of the save scramble. Being below U+0080 it changes only the low seven bits of a
    // UTF-16 code unit, so every unit stays in its own UTF-8 length class (one, two or three
    // bytes) and keeps its top five bits: a character outside the surrogates D800-DFFF stays
    // outside them, a high surrogate stays high and a low one low. Every character the profile
    // can hold therefore scrambles to one that UTF-8 stores, and the file keeps its byte length.
    static constexpr char16_t JSON_KEY = u'\u005A';

    // The grade colours of item names, indexed by an item's quality or grade (0 to 9).
    static const std::array<engine::Color, 10>& Colors();

    // Exclusive-or of every UTF-16 code unit of the UTF-8 text `data` with `key`, returned as
    // UTF-8; the same call undoes itself. A character outside the basic plane is its two
    // surrogate units, each scrambled: with a key below U+0400 (JSON_KEY is) they stay a pair.
    // Throws std::invalid_argument when `data` is not UTF-8, or when `key` would turn a unit
    // into a lone surrogate that UTF-8 cannot store.
    static std::string XorEncryptDecrypt(std::string_view data, char16_t key);

    // The current date and time from the date server (setting "date_server_url"): the first
    // response header named exactly "Date", read as an HTTP date and turned into local time.
    // Any failure (no server, 1 s timeout, error status, no such header, a value that does not
    // parse) gives the zero date-time; nothing is thrown. Within a NetDateMoment the server is
    // asked once and every later call gets that answer advanced by the steady clock.
    static engine::DateTime GetNetDateTime();
    // The date server's address, the setting "date_server_url" (empty for none).
    static std::string DateServerUrl();
    // One request to the date server at `url`, waiting for its answer: what a moment's first
    // reader asks and what NetDateRequest asks on its worker thread.
    static engine::DateTime AskDateServer(const std::string& url);
};
