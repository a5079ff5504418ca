#include "engine/Settings.h"

#include <fstream>
#include <stdexcept>

namespace engine {

namespace {

nlohmann::json& Values() {
    static nlohmann::json values = nlohmann::json::object();
    return values;
}

void MergeFile(const std::filesystem::path& path) {
    if (path.empty() || !std::filesystem::exists(path)) return;
    std::ifstream in(path);
    nlohmann::json layer;
    try {
        layer = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error("settings file " + path.string() + ": " + error.what());
    }
    if (!layer.is_object()) throw std::runtime_error("settings file " + path.string() + ": not a JSON object");
    for (auto& [key, value] : layer.items()) Values()[key] = value;
}

}  // namespace

void Settings::Load(const std::filesystem::path& build, const std::filesystem::path& dataFolder,
                    const std::filesystem::path& overrides) {
    Clear();
    MergeFile(build);
    MergeFile(dataFolder);
    MergeFile(overrides);
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    const auto it = Values().find(key);
    if (it == Values().end() || !it->is_string()) return std::string(fallback);
    return it->get<std::string>();
}

int64_t Settings::GetInt(std::string_view key, int64_t fallback) {
    const auto it = Values().find(key);
    if (it == Values().end() || !it->is_number_integer()) return fallback;
    return it->get<int64_t>();
}

bool Settings::Has(std::string_view key) { return Values().contains(key); }

void Settings::Set(std::string_view key, nlohmann::json value) { Values()[std::string(key)] = std::move(value); }

void Settings::Clear() { Values() = nlohmann::json::object(); }

}  // namespace engine
