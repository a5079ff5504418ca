#pragma once
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// The game's settings: the build's <assets>/settings.json, single keys overridden by a
// settings.json in the data folder, and those by a --settings file. Keys are flat
// ("date_server_url", "gift_service_url", ...). The app loads them at start; services read them.
class Settings {
public:
    // Reads the layers in order; a missing file is skipped, a malformed one or one that is not a
    // regular file (a link, a FIFO, a folder) throws naming it.
    static void Load(const std::filesystem::path& build, const std::filesystem::path& dataFolder,
                     const std::filesystem::path& overrides);
    // Overrides the keys that the JSON object `text` names; `source` names it in every error. A
    // text that is not a JSON object, or nests deeper than engine::JsonText allows, throws
    // std::runtime_error and changes nothing. Load merges each file through it.
    static void Merge(std::string_view text, const std::string& source);
    // The text at `key`, or `fallback` when there is none. A value of another type gives
    // `fallback` too, with a warning naming the key and the value used (once a key until the
    // settings load again); the value given is never logged, as a setting may be a key or id.
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    // The whole number at `key` (1000 and 1e3 alike) from `lowest` to `highest`, or `fallback`
    // when there is none; a value of another type or out of that range is warned of as above.
    static int64_t GetInt(std::string_view key, int64_t fallback = 0,
                          int64_t lowest = std::numeric_limits<int64_t>::min(),
                          int64_t highest = std::numeric_limits<int64_t>::max());
    static bool Has(std::string_view key);
    static void Set(std::string_view key, nlohmann::json value);
    static void Clear();
};

}  // namespace engine
