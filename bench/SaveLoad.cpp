// Saving and loading the profile: a new game, and a full one (100 spirits, 50 weapons, 50
// techniques, every prop and pill), with the game's own tables. No date server is configured,
// so a load measures the file work alone.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Application.h"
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
    explicit ProfileFolder(bool full) {
        folder_ = std::filesystem::temp_directory_path() / ("xiuxian-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        engine::Application::SetPersistentDataPath(folder_);
        engine::Settings::Set("date_server_url", "");
        engine::Debug::SetConsoleLevel(1);
        JsonManager::Reset();
        UserConfig::Reset();
        if (full) Fill(UserConfig::Instance());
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

    static void Fill(UserConfig& profile) {
        const JsonManager& tables = JsonManager::Instance();
        UserInfo& info = profile.GetUserInfo();
        AddCopies(info.spirit_List, tables.SpiritConfigs(), 100);
        AddCopies(info.equipment_list, tables.EquipmentConfigs(), 50);
        AddCopies(info.skill_List, tables.SkillConfigs(), 50);
        AddCopies(info.prop_list, tables.PropConfigs(), tables.PropConfigs().size());
        AddCopies(info.dan_List, tables.DanConfigs(), tables.DanConfigs().size());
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
    ProfileFolder folder(state.range(0) != 0);
    UserConfig& profile = UserConfig::Instance();
    for (auto _ : state) profile.Save();
    state.counters["file_bytes"] = static_cast<double>(ProfileFolder::SavedBytes());
}

void BM_Load(benchmark::State& state) {
    ProfileFolder folder(state.range(0) != 0);
    for (auto _ : state) {
        UserConfig::Reset();
        benchmark::DoNotOptimize(UserConfig::Instance().Gold());
    }
    state.counters["file_bytes"] = static_cast<double>(ProfileFolder::SavedBytes());
}

// The part of a save before the disk: the JSON text and its scramble.
void BM_SaveText(benchmark::State& state) {
    ProfileFolder folder(state.range(0) != 0);
    const UserInfo& info = UserConfig::Instance().GetUserInfo();
    for (auto _ : state)
        benchmark::DoNotOptimize(ConstValue::XorEncryptDecrypt(SaveFile::ToJsonText(info), ConstValue::JSON_KEY));
}

}  // namespace

BENCHMARK(BM_Save)->ArgName("full")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load)->ArgName("full")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveText)->ArgName("full")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
