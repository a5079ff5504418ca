#pragma once
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "game/tool/TablesCheck.h"

// A scratch copy of the shipped assets whose map table is stretched to `rows` rows: the shipped
// maps, then copies of them, each copy a map of its own (id and name numbered) whose ranges are
// raised by its copy number times the highest of the whole table, so that every world still rises
// map after map and no map pays less than one whose enemies have less life. The table passes `tables check`, or the folder is not made. The frame benchmarks
// play on it to see what the length of a table costs.
class MapTableFolder {
public:
    explicit MapTableFolder(size_t rows)
        : root_(std::filesystem::temp_directory_path() / ("xiuxian-bench-assets-" + std::to_string(::getpid()))) {
        const std::filesystem::path shipped = XIUXIAN_ASSETS_DIR;
        std::filesystem::remove_all(root_);
        std::filesystem::copy(shipped, root_, std::filesystem::copy_options::recursive);
        std::ifstream in(shipped / "json" / "Map.json");
        const nlohmann::ordered_json table = nlohmann::ordered_json::parse(in);
        std::ofstream(root_ / "json" / "Map.json", std::ios::trunc) << Stretched(table, rows).dump();
        const auto faults = TablesCheck::Run(root_ / "json");
        if (!faults.empty())
            throw std::logic_error("the stretched map table fails its check: " + faults.front().ToString());
    }
    ~MapTableFolder() { std::filesystem::remove_all(root_); }
    MapTableFolder(const MapTableFolder&) = delete;
    MapTableFolder& operator=(const MapTableFolder&) = delete;

    const std::filesystem::path& path() const { return root_; }

private:
    static constexpr const char* kRanges[] = {"minep", "maxep", "mingold", "maxgold", "minhp", "maxhp"};

    static nlohmann::ordered_json Stretched(const nlohmann::ordered_json& table, size_t rows) {
        // The highest of each range.
        std::map<std::string, int64_t> highest;
        for (const auto& map : table)
            for (const char* key : kRanges) {
                int64_t& top = highest[key];
                top = std::max(top, map[key].get<int64_t>());
            }
        nlohmann::ordered_json stretched = nlohmann::ordered_json::array();
        for (size_t i = 0; i < rows; ++i) {
            const size_t copy = i / table.size();
            nlohmann::ordered_json map = table[i % table.size()];
            if (copy > 0) {
                map["id"] = map["id"].get<std::string>() + "-" + std::to_string(copy);
                map["name"] = map["name"].get<std::string>() + std::to_string(copy + 1);
                for (const char* key : kRanges)
                    map[key] = map[key].get<int64_t>() + static_cast<int64_t>(copy) * highest[key];
            }
            stretched.push_back(std::move(map));
        }
        return stretched;
    }

    std::filesystem::path root_;
};
