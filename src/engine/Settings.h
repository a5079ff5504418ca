#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// The game's settings: the build's <assets>/settings.json, single keys overridden by a
// settings.json in the data folder, and those by a --settings file. Keys are flat
// ("date_server_url", "gift_service_url", ...). The app loads them at start; services read them.
class Settings {
public:
    // Reads the layers in order; a missing file is skipped, a malformed one throws naming it.
    static void Load(const std::filesystem::path& build, const std::filesystem::path& dataFolder,
                     const std::filesystem::path& overrides);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static int64_t GetInt(std::string_view key, int64_t fallback = 0);
    static bool Has(std::string_view key);
    static void Set(std::string_view key, nlohmann::json value);
    static void Clear();
};

}  // namespace engine
