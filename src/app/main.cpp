#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/AppPaths.h"
#include "app/SimulateCommand.h"
#include "app/WindowModuleLoader.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/FolderLock.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "front/headless/Driver.h"
#include "front/headless/ScenarioRunner.h"
#include "game/config/SaveFile.h"
#include "game/config/SaveFileError.h"
#include "game/config/UserConfig.h"
#include "game/tool/TablesCheck.h"
#include "scene/EnemyKindCheck.h"
#include "scene/GameBoot.h"
#include "scene/GameStart.h"
#include "scene/MainScreens.h"
#include "scene/PanelReveal.h"

// The xiuxian executable: plays in a window, drives the game headless, runs scenarios, and
// offers the save-file and game-table tools. main parses and dispatches; each mode's work lives
// in its layer.
namespace {

// Empty strings mean the option was not given. `seeded` is kept apart from `seed` because 0 is a
// seed a player may ask for.
struct Options {
    AppPaths paths;
    uint64_t seed = 0;
    bool seeded = false;
    bool newGame = false;
    bool headless = false;
    bool verbose = false;
    bool checkLayout = false;
    std::string script;
    std::string screenshot;
    std::string font;
    std::string tablesDir;
    std::string saveFile;
};

// The bytes a save tool reads: the file named, or standard input for "-".
std::string ReadToolInput(const std::filesystem::path& file) {
    // Both branches read raw bytes to the end of the input. Empty input gives an empty string,
    // which is left to the converter to judge.
    std::ostringstream bytes;
    if (file == "-") {
        bytes << std::cin.rdbuf();
        return bytes.str();
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SaveFileError(file, std::string("无法读取（") + std::strerror(errno) + "）");
    bytes << in.rdbuf();
    return bytes.str();
}

// `save decode` and `save encode`: the converted bytes on stdout, or the tool's error naming
// its file and the reason.
int RunSaveTool(const Options& options, bool encode) {
    // This name is only for error messages; the reading below uses the option itself, where "-"
    // still means standard input.
    const std::filesystem::path source = options.saveFile == "-" ? "标准输入" : options.saveFile;
    try {
        const std::string input = ReadToolInput(options.saveFile);
        if (encode)
            std::cout << SaveFile::Encode(input, source);
        else
            std::cout << SaveFile::Decode(input, source) << '\n';
        return 0;
    } catch (const SaveFileError& error) {
        std::cerr << "xiuxian save " << (encode ? "encode" : "decode") << ": " << error.file().string() << ": "
                  << error.reason() << '\n';
        return 1;
    }
}

int CheckTables(const Options& options) {
    const std::filesystem::path folder = options.tablesDir.empty() ? engine::Application::assetsPath() / "json"
                                                                   : std::filesystem::path(options.tablesDir);
    auto faults = TablesCheck::Run(folder);
    for (auto& fault : EnemyKindCheck::Run(folder)) faults.push_back(std::move(fault));
    for (const auto& fault : faults) std::cout << fault.ToString() << '\n';
    std::cerr << "xiuxian: " << faults.size() << " fault(s) in the game tables at " << folder.string() << '\n';
    return faults.empty() ? 0 : 1;
}

// A picture of the scene as the player sees it once the panel on show stands in its place.
void SaveScreenshot(engine::Scene& scene, const std::string& png, const std::string& font) {
    // Panels are settled first, so the picture does not depend on how far a reveal had got when it
    // was asked for.
    PanelReveal::SettleAll(scene);
    WindowModuleLoader::Get().saveScreenshot(scene, png, font);
}

// --check-layout: each fault of the screen, its panel in place, on stdout, and how many on stderr.
bool LayoutIsSound(engine::Scene& scene, const Options& options) {
    PanelReveal::SettleAll(scene);
    const auto faults = WindowModuleLoader::Get().checkLayout(scene, options.font, {kMessagePoolName});
    for (const std::string& fault : faults) std::cout << fault << '\n';
    if (!faults.empty()) std::cerr << "xiuxian: " << faults.size() << " layout fault(s)\n";
    return faults.empty();
}

// Whether the options ask for a run without a window: --headless, --script, --screenshot, --check-layout.
bool RunsHeadless(const Options& options) {
    return options.headless || !options.script.empty() || !options.screenshot.empty() || options.checkLayout;
}

// --headless, --script and --screenshot: the game booted without a window.
int RunHeadless(const Options& options) {
    engine::Scene scene;
    BootGame(scene);
    Driver driver(scene);
    const std::string font = options.font;
    driver.SetScreenshotHook(
        [font](engine::Scene& shown, const std::string& png) { SaveScreenshot(shown, png, font); });
    if (options.headless) {
        driver.Serve(std::cin, std::cout);
        return 0;
    }
    const bool passed = options.script.empty() || ScenarioRunner(driver).RunFile(options.script, std::cerr);
    if (!options.screenshot.empty()) SaveScreenshot(scene, options.screenshot, options.font);
    if (options.checkLayout) return passed && LayoutIsSound(scene, options) ? 0 : 1;
    return passed ? 0 : 1;
}

// Runs one step of the start; a failure is shown, on stderr and in a message box, and answers false.
bool StartStep(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        engine::Debug::Failure(std::string("xiuxian: ") + error.what());
        WindowModuleLoader::Get().showError("修仙 xiuxian", error.what());
        return false;
    }
}

// The window opens and shows itself first; the game is built in it and its screens shown, and the
// start runs once its network date is in, so no picture waits for the date server.
int PlayInWindow(const Options& options) {
    engine::Scene scene;
    std::optional<GameStart> start;
    bool booted = false;
    const WindowBoot boot{
        .build = [&] { return StartStep([&] { start.emplace(scene); }); },
        .ready = [&] { return start->Ready(); },
        .start = [&] { return booted = StartStep([&] { start->Run(); }); },
    };
    WindowOptions window;
    window.fontFile = options.font;
    const int status = WindowModuleLoader::Get().runWindow(scene, window, boot);
    if (!booted) return status;
    // The save at close is the last chance to keep this run's play: its failure is shown.
    if (const auto& failure = UserConfig::Instance().LastSaveFailure()) {
        const std::string message = "存档失败，本次的进度没有保存：" + *failure + "\n存档文件 " +
                                    SaveFile::Path().string() + " 保持上一次保存时的样子。";
        WindowModuleLoader::Get().showError("修仙 xiuxian", message);
        return 1;
    }
    return status;
}

// A second start on a data folder a game is playing from: it says so and leaves the folder as
// it is.
int RefuseSecondGame(const Options& options) {
    const std::string message =
        "修仙已经在这个存档文件夹里运行：" + engine::Application::persistentDataPath().string() +
        "\n同一个存档只能由一个游戏使用。请先关闭正在运行的那个游戏，或用 --data-dir 选另一个文件夹。";
    engine::Debug::Failure("xiuxian: " + message);
    if (!RunsHeadless(options)) WindowModuleLoader::Get().showError("修仙 xiuxian", message);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"xiuxian: an idle cultivation game"};
    app.set_version_flag("--version", std::string("xiuxian ") + XIUXIAN_VERSION);
    Options options;
    app.add_option("--data-dir", options.paths.dataDir, "folder for the save file, settings and log");
    app.add_option("--assets", options.paths.assetsDir, "folder holding the game's assets");
    app.add_option("--settings", options.paths.settingsFile, "settings file overriding the others")
        ->check(CLI::ExistingFile);
    auto* seed = app.add_option("--seed", options.seed, "seed of the random generator");
    app.add_flag("--new-game", options.newGame,
                 "set the save file aside as one.txt.broken-<time> and start a new game");
    app.add_flag("--verbose", options.verbose,
                 "show every line of the log on the terminal, not only warnings and errors");
    app.add_flag("--headless", options.headless,
                 "drive the game by commands on stdin, one JSON reply a line on stdout");
    app.add_option("--script", options.script, "run a scenario; exit 0 when every expectation holds")
        ->check(CLI::ExistingFile);
    app.add_option("--screenshot", options.screenshot,
                   "render one frame headless to this PNG (after --script, if given)");
    app.add_flag("--check-layout", options.checkLayout,
                 "check the screen as it stands (after --script, if given): texts clear of each other, inside their "
                 "boxes and readable; exit 1 naming each fault");
    app.add_option("--font", options.font,
                   "font file for the game's text (default: a Chinese font found by fontconfig)")
        ->check(CLI::ExistingFile);

    auto* tables = app.add_subcommand("tables", "tools for the game tables")->require_subcommand(1);
    auto* tablesCheck = tables->add_subcommand("check", "check the game tables, print every fault, exit 1 on any");
    tablesCheck->add_option("DIR", options.tablesDir, "folder of the tables (default: the assets' json folder)");
    auto* save = app.add_subcommand("save", "convert a save file to plain JSON and back")->require_subcommand(1);
    auto* decode = save->add_subcommand("decode", "print the plain JSON that a save file holds");
    decode->add_option("FILE", options.saveFile, "save file, or - for standard input")
        ->required()
        ->check(CLI::ExistingFile | CLI::IsMember({"-"}));
    auto* encode = save->add_subcommand("encode", "print the bytes of a save file for a plain JSON profile");
    encode->add_option("FILE", options.saveFile, "plain JSON file, or - for standard input")
        ->required()
        ->check(CLI::ExistingFile | CLI::IsMember({"-"}));
    SimulateCommand simulation;
    auto* simulate = app.add_subcommand("simulate", "play new games headless at full speed and report their pacing");
    simulate->add_option("--hours", simulation.game.hours, "game hours to play")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    simulate->add_option("--seeds", simulation.seeds, "seeds to play, a game each (default 1, or --seed)");
    simulate
        ->add_option("--policy", simulation.game.policy, "spend: buys what adds the most attack; idle: map choice only")
        ->check(CLI::IsMember({"spend", "idle", "casual"}))
        ->capture_default_str();
    simulate->add_flag("--days", simulation.game.days,
                       "close and start the game again every 24 game hours, on the next date");
    simulate
        ->add_option("--tables", simulation.game.tables,
                     "folder of the game tables to play on (default: the shipped ones)")
        ->check(CLI::ExistingDirectory);
    simulate->add_option("--compare", simulation.compare, "a second folder of tables, played side by side")
        ->check(CLI::ExistingDirectory);
    simulate->add_option("--save", simulation.game.save, "a save file to start from instead of a new game")
        ->check(CLI::ExistingFile);
    simulate->add_option("--out", simulation.out, "folder for progress.csv and the plot")->capture_default_str();
    simulate->add_flag(
        "--check", simulation.check,
        "play the pacing targets of assets/pacing.json; exit 1 naming every milestone outside its window");
    simulate->add_option("--frame", simulation.game.frameSeconds, "game seconds of one frame")
        ->check(CLI::Range(0.001, 2.0))
        ->capture_default_str();
    simulate
        ->add_option("--check-hours", simulation.checkHours,
                     "with --check: play at most this many game hours and judge what they reach")
        ->check(CLI::PositiveNumber);
    simulate->add_flag("--quiet", simulation.quiet, "no progress bar");
    CLI11_PARSE(app, argc, argv);
    options.seeded = static_cast<bool>(*seed);

    try {
        if (*decode || *encode) return RunSaveTool(options, static_cast<bool>(*encode));
        if (options.verbose) engine::Debug::SetConsoleLevel(0);
        if (options.seeded) engine::Random::Seed(options.seed);
        ApplyAppPaths(options.paths, argv[0]);
        if (*tablesCheck) return CheckTables(options);
        if (*simulate) {
            if (simulation.seeds.empty()) simulation.seeds.push_back(options.seeded ? options.seed : 1);
            return simulation.Run();
        }
        // Held until the process ends: a second game on this folder would save over this one.
        const std::optional<engine::FolderLock> lock =
            engine::FolderLock::Take(engine::Application::persistentDataPath());
        if (!lock) return RefuseSecondGame(options);
        if (options.newGame) SaveFile::SetAside(SaveFile::Path());
        engine::Debug::Notice("xiuxian: 存档位置 " + SaveFile::Path().string());
        return RunsHeadless(options) ? RunHeadless(options) : PlayInWindow(options);
    } catch (const std::exception& error) {
        engine::Debug::Failure(std::string("xiuxian: ") + error.what());
        return 1;
    }
}
