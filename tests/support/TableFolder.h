#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/Application.h"
#include "game/manager/JsonManager.h"

// A copy of the shipped game tables in a temporary assets folder (<folder>/json/<Name>.json)
// that a test edits to make the one fault it is about. While it lives the engine's assets path
// points at it; on leaving, the path and the loaded tables are put back.
class TableFolder {
public:
    TableFolder() {
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("xiuxian-tables-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(Json());
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(XIUXIAN_ASSETS_DIR) / "json")) {
            std::filesystem::copy_file(entry.path(), Json() / entry.path().filename());
        }
        previousAssets_ = engine::Application::assetsPath();
        engine::Application::SetAssetsPath(root_);
        JsonManager::Reset();
    }

    ~TableFolder() {
        JsonManager::Reset();
        engine::Application::SetAssetsPath(previousAssets_);
        std::filesystem::remove_all(root_);
    }

    TableFolder(const TableFolder&) = delete;
    TableFolder& operator=(const TableFolder&) = delete;

    // The folder `tables check` reads: the tables themselves.
    std::filesystem::path Json() const { return root_ / "json"; }

    // Rewrites table `name` ("Map") through `edit`.
    void Edit(const std::string& name, const std::function<void(nlohmann::ordered_json&)>& edit) const {
        std::ifstream in(Path(name));
        nlohmann::ordered_json table = nlohmann::ordered_json::parse(in);
        edit(table);
        Write(name, table.dump(2));
    }

    void Write(const std::string& name, const std::string& text) const {
        std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
        out << text;
    }

    void Remove(const std::string& name) const { std::filesystem::remove(Path(name)); }

private:
    std::filesystem::path Path(const std::string& name) const { return Json() / (name + ".json"); }

    std::filesystem::path root_;
    std::filesystem::path previousAssets_;
};
