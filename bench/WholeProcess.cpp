#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "MapTableFolder.h"

// The game as whole processes, start to exit: a headless start of a new game beside its floor (a
// process that only parses the eighteen tables), --version, one screenshot, an hour of map battle
// and ten minutes of it with a 10,000-row map table. Each iteration is one process in a fresh
// data folder; the date server is left unset and the autosave off, so no run waits on the network
// or on the disk's flushes (bench_MainScreenTick times the autosave on its own).
extern char** environ;

namespace {

const std::filesystem::path kScratch =
    std::filesystem::temp_directory_path() / ("xiuxian-bench-process-" + std::to_string(::getpid()));

// Runs the program with its output thrown away and returns its exit status.
int Run(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error) throw std::runtime_error(command[0] + ": " + std::strerror(error));
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::filesystem::path WriteFile(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(kScratch);
    std::filesystem::path file = kScratch / name;
    std::ofstream(file, std::ios::trunc) << text;
    return file;
}

// The game with a fresh data folder for each iteration, with `extra` after the common options.
void RunGame(benchmark::State& state, const std::vector<std::string>& extra) {
    const std::filesystem::path settings = WriteFile("settings.json", R"({"date_server_url":"","autosave_seconds":0})");
    const std::filesystem::path data = kScratch / "data";
    std::vector<std::string> command{XIUXIAN_EXECUTABLE, "--data-dir", data.string(), "--settings", settings.string(),
                                     "--seed",           "1"};
    command.insert(command.end(), extra.begin(), extra.end());
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(data);
        state.ResumeTiming();
        if (Run(command) != 0) state.SkipWithError("the game failed");
    }
}

std::string BattleScenario(int seconds) {
    return "tap StartPanel/start_Btn\ntap DownPanel/map_Btn\ntap MapPanel/content1/MapPrefab/t_Btn\nwait " +
           std::to_string(seconds) + "\n";
}

void BM_HeadlessStartOfANewGame(benchmark::State& state) {
    RunGame(state, {"--script", WriteFile("empty.scn", "").string()});
}
BENCHMARK(BM_HeadlessStartOfANewGame)->Unit(benchmark::kMillisecond);

// The floor of a start: this program again, reading the shipped tables and parsing each into a
// bare JSON document, and nothing else: no records filled, nothing checked.
void BM_TableParsingProcess(benchmark::State& state) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    for (auto _ : state)
        if (Run({self, "--parse-tables"}) != 0) state.SkipWithError("the tables did not parse");
}
BENCHMARK(BM_TableParsingProcess)->Unit(benchmark::kMillisecond);

void BM_Version(benchmark::State& state) { RunGame(state, {"--version"}); }
BENCHMARK(BM_Version)->Unit(benchmark::kMillisecond);

void BM_Screenshot(benchmark::State& state) { RunGame(state, {"--screenshot", (kScratch / "shot.png").string()}); }
BENCHMARK(BM_Screenshot)->Unit(benchmark::kMillisecond);

void BM_MapBattleHour(benchmark::State& state) {
    RunGame(state, {"--script", WriteFile("hour.scn", BattleScenario(3600)).string()});
}
BENCHMARK(BM_MapBattleHour)->Unit(benchmark::kMillisecond);

void BM_MapBattleTenMinutesOnALongMapTable(benchmark::State& state) {
    const MapTableFolder tables(10000);
    RunGame(state,
            {"--assets", tables.path().string(), "--script", WriteFile("ten.scn", BattleScenario(600)).string()});
}
BENCHMARK(BM_MapBattleTenMinutesOnALongMapTable)->Unit(benchmark::kMillisecond);

// The floor's own work: every shipped table read and parsed; 1 when one does not parse or
// there is none.
int ParseTables() {
    int parsed = 0;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(XIUXIAN_ASSETS_DIR) / "json")) {
        std::ifstream in(file.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (nlohmann::json::parse(text, nullptr, false).is_discarded()) return 1;
        ++parsed;
    }
    return parsed > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--parse-tables") return ParseTables();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(kScratch);
    return 0;
}
