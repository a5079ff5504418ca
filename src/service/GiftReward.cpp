/*
 * Converts a code's rewards between the operator's text, JSON and GiftReward values. Both readers,
 * ParseList and FromJson, pass each item through Checked, so the allowed names and amounts are
 * decided in one place. The first faulty item throws, and no partial list is returned.
 */
#include "service/GiftReward.h"

#include <charconv>
#include <limits>
#include <stdexcept>

namespace {

GiftReward Checked(std::string name, int64_t number, std::string_view item) {
    if (name != GiftReward::GOLD && name != GiftReward::DIAMONDS)
        throw std::invalid_argument("a reward is 金币 or 钻石: " + std::string(item));
    // The amount arrives as 64 bits so that 3000000000 is refused here instead of being changed by
    // the cast to int32_t.
    if (number < 1 || number > std::numeric_limits<int32_t>::max())
        throw std::invalid_argument("a reward's amount is a whole number from 1 to 2147483647: " + std::string(item));
    return GiftReward{std::move(name), static_cast<int32_t>(number)};
}

GiftReward ParseItem(std::string_view item) {
    const size_t colon = item.find(':');
    if (colon == std::string_view::npos) throw std::invalid_argument("a reward is NAME:AMOUNT: " + std::string(item));
    const std::string_view amount = item.substr(colon + 1);
    int64_t number = 0;
    const auto [end, error] = std::from_chars(amount.data(), amount.data() + amount.size(), number);
    // from_chars stops at the first character it cannot use, so the end must be compared too: 100x
    // parses as 100 but leaves the x over.
    if (error != std::errc() || end != amount.data() + amount.size() || amount.empty())
        throw std::invalid_argument("a reward's amount is a whole number from 1 to 2147483647: " + std::string(item));
    return Checked(std::string(item.substr(0, colon)), number, item);
}

}  // namespace

std::vector<GiftReward> GiftReward::ParseList(std::string_view text) {
    std::vector<GiftReward> rewards;
    size_t start = 0;
    // The test is <= and not <, so that an empty text or a trailing comma yields an empty item,
    // which ParseItem refuses.
    while (start <= text.size()) {
        // The last item has no comma after it, so npos is cut down to the text's size; npos + 1
        // would wrap to 0 and start the list over.
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view item = text.substr(start, comma - start);
        GiftReward reward = ParseItem(item);
        for (const GiftReward& earlier : rewards)
            if (earlier.name == reward.name)
                throw std::invalid_argument("a reward is named once; add the amounts up: " + std::string(item));
        rewards.push_back(std::move(reward));
        start = comma + 1;
    }
    return rewards;
}

nlohmann::json GiftReward::ToJson(const std::vector<GiftReward>& rewards) {
    nlohmann::json list = nlohmann::json::array();
    for (const GiftReward& reward : rewards) list.push_back({{"name", reward.name}, {"number", reward.number}});
    return list;
}

std::vector<GiftReward> GiftReward::FromJson(const nlohmann::json& list) {
    if (!list.is_array() || list.empty()) throw std::invalid_argument("a code's rewards are a list: " + list.dump());
    std::vector<GiftReward> rewards;
    for (const nlohmann::json& item : list) {
        // contains comes first because operator[] on a const object needs the key to exist.
        if (!item.is_object() || !item.contains("name") || !item["name"].is_string() || !item.contains("number") ||
            !item["number"].is_number_integer())
            throw std::invalid_argument("a reward is {name, number}: " + item.dump());
        rewards.push_back(Checked(item["name"].get<std::string>(), item["number"].get<int64_t>(), item.dump()));
    }
    return rewards;
}

std::string GiftReward::ToText(const std::vector<GiftReward>& rewards) {
    std::string text;
    for (const GiftReward& reward : rewards) {
        if (!text.empty()) text += ',';
        text += reward.name + ":" + std::to_string(reward.number);
    }
    return text;
}
