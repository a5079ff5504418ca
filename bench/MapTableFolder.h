#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

// A scratch copy of the shipped assets whose map table is stretched to `rows` rows by repeating
// its own rows. The frame benchmarks play on it to see what the length of a table costs.
class MapTableFolder {
public:
    explicit MapTableFolder(size_t rows)
        : root_(std::filesystem::temp_directory_path() / ("xiuxian-bench-assets-" + std::to_string(::getpid()))) {
        const std::filesystem::path shipped = XIUXIAN_ASSETS_DIR;
        std::filesystem::remove_all(root_);
        std::filesystem::copy(shipped, root_, std::filesystem::copy_options::recursive);
        std::ifstream in(shipped / "json" / "Map.json");
        const nlohmann::ordered_json table = nlohmann::ordered_json::parse(in);
        nlohmann::ordered_json stretched = nlohmann::ordered_json::array();
        for (size_t i = 0; i < rows; ++i) stretched.push_back(table[i % table.size()]);
        std::ofstream(root_ / "json" / "Map.json", std::ios::trunc) << stretched.dump();
    }
    ~MapTableFolder() { std::filesystem::remove_all(root_); }
    MapTableFolder(const MapTableFolder&) = delete;
    MapTableFolder& operator=(const MapTableFolder&) = delete;

    const std::filesystem::path& path() const { return root_; }

private:
    std::filesystem::path root_;
};
