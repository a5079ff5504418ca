// Saving and loading the profile: a new game, and one holding 1000 items (spirits, weapons,
// techniques, props and pills), with the game's own tables, beside their floors: writing the
// same bytes safely to disk, and parsing the same JSON into a bare document. No date server is
// configured, so a load measures the file work alone.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Debug.h"
#include "engine/Settings.h"
#include "game/config/SaveFile.h"
#include "game/config/UserConfig.h"
#include "game/manager/JsonManager.h"
#include "game/tool/ConstValue.h"

namespace {

// A fresh data folder holding the profile, kept for one benchmark.
class ProfileFolder {
public:
    explicit ProfileFolder(size_t items) {
        folder_ = std::filesystem::temp_directory_path() / ("xiuxian-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        engine::Application::SetPersistentDataPath(folder_);
        engine::Settings::Set("date_server_url", "");
        engine::Debug::SetConsoleLevel(1);
        JsonManager::Reset();
        UserConfig::Reset();
        Fill(UserConfig::Instance(), items);
        UserConfig::Instance().Save();
    }
    ~ProfileFolder() {
        UserConfig::Reset();
        JsonManager::Reset();
        std::filesystem::remove_all(folder_);
    }

    static int64_t SavedBytes() { return static_cast<int64_t>(std::filesystem::file_size(SaveFile::Path())); }

private:
    template <class T>
    static void AddCopies(std::vector<std::shared_ptr<T>>& into, const std::vector<std::shared_ptr<T>>& table,
                          size_t count) {
        for (size_t i = 0; i < count && !table.empty(); ++i)
            into.push_back(std::make_shared<T>(*table[i % table.size()]));
    }

    // A quarter each to spirits, weapons and techniques, an eighth each to props and pills.
    static void Fill(UserConfig& profile, size_t items) {
        if (items == 0) return;
        const JsonManager& tables = JsonManager::Instance();
        UserInfo& info = profile.GetUserInfo();
        AddCopies(info.spirit_List, tables.SpiritConfigs(), items / 4);
        AddCopies(info.equipment_list, tables.EquipmentConfigs(), items / 4);
        AddCopies(info.skill_List, tables.SkillConfigs(), items / 4);
        AddCopies(info.prop_list, tables.PropConfigs(), items / 8);
        AddCopies(info.dan_List, tables.DanConfigs(), items - 3 * (items / 4) - items / 8);
        info.spirit_List.front()->isequip = true;
        info.spiritconfig = info.spirit_List.front();
        info.equipment_list.front()->isequip = true;
        info.equipmentconfig = info.equipment_list.front();
        info.skill_List.front()->isepuipment = true;
        info.skillconfig = info.skill_List.front();
    }

    std::filesystem::path folder_;
};

void BM_Save(benchmark::State& state) {
    ProfileFolder folder(static_cast<size_t>(state.range(0)));
    UserConfig& profile = UserConfig::Instance();
    for (auto _ : state) profile.Save();
    state.counters["file_bytes"] = static_cast<double>(ProfileFolder::SavedBytes());
}

// The floor of a save: the same bytes written to a temporary file, flushed, renamed over the file.
void BM_SaveFloor(benchmark::State& state) {
    ProfileFolder folder(static_cast<size_t>(state.range(0)));
    const std::string bytes =
        ConstValue::XorEncryptDecrypt(SaveFile::ToJsonText(UserConfig::Instance().GetUserInfo()), ConstValue::JSON_KEY);
    for (auto _ : state) engine::AtomicFile::WriteAtomically(SaveFile::Path(), bytes);
}

void BM_Load(benchmark::State& state) {
    ProfileFolder folder(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        UserConfig::Reset();
        benchmark::DoNotOptimize(UserConfig::Instance().Gold());
    }
    state.counters["file_bytes"] = static_cast<double>(ProfileFolder::SavedBytes());
}

// The floor of a load: the plain JSON parsed into a bare document.
void BM_LoadFloor(benchmark::State& state) {
    ProfileFolder folder(static_cast<size_t>(state.range(0)));
    const std::string text = SaveFile::ToJsonText(UserConfig::Instance().GetUserInfo());
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
}

// The part of a save before the disk: the JSON text and its scramble.
void BM_SaveText(benchmark::State& state) {
    ProfileFolder folder(static_cast<size_t>(state.range(0)));
    const UserInfo& info = UserConfig::Instance().GetUserInfo();
    for (auto _ : state)
        benchmark::DoNotOptimize(ConstValue::XorEncryptDecrypt(SaveFile::ToJsonText(info), ConstValue::JSON_KEY));
}

}  // namespace

BENCHMARK(BM_Save)->ArgName("items")->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveFloor)->ArgName("items")->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load)->ArgName("items")->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadFloor)->ArgName("items")->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveText)->ArgName("items")->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);
