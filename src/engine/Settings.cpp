/*
 * Keeps one process-wide JSON object of settings, filled layer by layer, and reads typed values
 * out of it. Load empties the object and merges its files in order, so a later file wins for each
 * top-level key. The getters look a key up on every call and check its type there, not at load
 * time. A value that does not fit gives the caller's fallback and one warning; the set of warned
 * keys is emptied together with the values.
 */
#include "engine/Settings.h"

#include <cmath>
#include <limits>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>

#include "engine/Debug.h"
#include "engine/JsonText.h"
#include "engine/RegularFile.h"

namespace engine {

namespace {

nlohmann::json& Values() {
    static nlohmann::json values = nlohmann::json::object();
    return values;
}

// The keys already warned of since the settings were loaded, so each is warned of once.
struct Warnings {
    std::mutex mutex;
    // The transparent comparator lets Set look a key up by string_view without building a string.
    std::set<std::string, std::less<>> keys;
};

Warnings& Warned() {
    static Warnings warned;
    return warned;
}

void ForgetWarnings() {
    std::lock_guard lock(Warned().mutex);
    Warned().keys.clear();
}

void MergeFile(const std::filesystem::path& path) {
    // symlink_status looks at the link itself, so a link whose target is missing still counts as
    // present and goes on to RegularFile::Read instead of being skipped as an absent file.
    if (path.empty() || !std::filesystem::exists(std::filesystem::symlink_status(path))) return;
    std::string text;
    try {
        text = RegularFile::Read(path);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string("settings file ") + error.what());
    }
    Settings::Merge(text, "settings file " + path.string());
}

// What a value is, for a warning; the value itself is never shown, as a setting may be a key.
std::string KindOf(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return "true or false";
        case nlohmann::json::value_t::string: return "a text";
        case nlohmann::json::value_t::array: return "a list";
        case nlohmann::json::value_t::object: return "an object";
        default: return "a number";
    }
}

// The whole number a JSON number stands for (1000 and 1e3 alike), if it is one that fits.
std::optional<int64_t> WholeNumber(const nlohmann::json& value) {
    // Tested before is_number_integer, which is true for unsigned values too: 9223372036854775808
    // must be refused here, not converted to a negative number.
    if (value.is_number_unsigned()) {
        const uint64_t number = value.get<uint64_t>();
        if (number > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
        return static_cast<int64_t>(number);
    }
    if (value.is_number_integer()) return value.get<int64_t>();
    if (!value.is_number_float()) return std::nullopt;
    const double number = value.get<double>();
    constexpr double kBound = 0x1p63;
    // The upper test is >= because 2^63 is exact as a double but one too large for int64_t, while
    // -2^63 still fits. So 1e3 passes and gives 1000; 1.5 and 1e19 do not.
    if (!std::isfinite(number) || std::trunc(number) != number || number < -kBound || number >= kBound)
        return std::nullopt;
    return static_cast<int64_t>(number);
}

// Why a present value is not a whole number in the range asked for.
std::string WhyNotInRange(const nlohmann::json& value) {
    if (!value.is_number()) return KindOf(value);
    const double number = value.get<double>();
    // 2.5 is reported as a fraction; 1e30, or 70 where 60 is the highest, as out of range.
    if (std::isfinite(number) && std::trunc(number) != number) return "a number with a fraction";
    return "a number out of range";
}

std::string RangeText(int64_t lowest, int64_t highest) {
    if (lowest == std::numeric_limits<int64_t>::min() && highest == std::numeric_limits<int64_t>::max())
        return "a whole number";
    return "a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest);
}

void WarnOnce(std::string_view key, const std::string& expected, const std::string& found, const std::string& used) {
    {
        std::lock_guard lock(Warned().mutex);
        // emplace reports false for a key already in the set, which ends the call. The lock covers
        // only this step and is released before logging.
        if (!Warned().keys.emplace(key).second) return;
    }
    Debug::LogWarning("setting " + std::string(key) + " must be " + expected + ", not " + found + ": " + used +
                      " is used");
}

}  // namespace

void Settings::Load(const std::filesystem::path& build, const std::filesystem::path& dataFolder,
                    const std::filesystem::path& overrides) {
    // Clearing first also drops what Set stored earlier. If a later file throws, the layers merged
    // before it stay.
    Clear();
    MergeFile(build);
    MergeFile(dataFolder);
    MergeFile(overrides);
}

void Settings::Merge(std::string_view text, const std::string& source) {
    nlohmann::json layer;
    try {
        layer = JsonText::Parse(text);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(source + ": " + error.what());
    }
    if (!layer.is_object()) throw std::runtime_error(source + ": not a JSON object");
    // Reached only once the whole text has parsed as an object. Each value replaces the old one
    // entirely; nested objects are not merged.
    for (auto& [key, value] : layer.items()) Values()[key] = value;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    const auto it = Values().find(key);
    if (it == Values().end()) return std::string(fallback);
    if (it->is_string()) return it->get<std::string>();
    WarnOnce(key, "a text", KindOf(*it), nlohmann::json(fallback).dump());
    return std::string(fallback);
}

int64_t Settings::GetInt(std::string_view key, int64_t fallback, int64_t lowest, int64_t highest) {
    const auto it = Values().find(key);
    if (it == Values().end()) return fallback;
    const std::optional<int64_t> number = WholeNumber(*it);
    if (number && *number >= lowest && *number <= highest) return *number;
    WarnOnce(key, RangeText(lowest, highest), WhyNotInRange(*it), std::to_string(fallback));
    return fallback;
}

bool Settings::Has(std::string_view key) { return Values().contains(key); }

void Settings::Set(std::string_view key, nlohmann::json value) {
    Values()[std::string(key)] = std::move(value);
    std::lock_guard lock(Warned().mutex);
    // A new value deserves its own warning, so the key is forgotten here and a second wrong value
    // is reported again.
    if (const auto it = Warned().keys.find(key); it != Warned().keys.end()) Warned().keys.erase(it);
}

void Settings::Clear() {
    Values() = nlohmann::json::object();
    ForgetWarnings();
}

}  // namespace engine
