/*
 * Plays one run frame by frame inside temporary folders and hands back the log. Run sets the
 * engine's data path, settings and random seed before it boots the first RunningGame. Each pass of
 * its loop then deals with a policy that is away, a restart at the day's end and a decision that
 * is due, in that order, before it moves the clock and sends one frame command. A RunningGame may
 * be dropped and booted again many times in a run, while the policy, the log, the clock and the
 * data folder live through all of them.
 */
#include "front/headless/simulate/Simulation.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <sstream>

#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "front/headless/Driver.h"
#include "front/headless/simulate/GameClock.h"
#include "front/headless/simulate/PlayerHands.h"
#include "front/headless/simulate/Policy.h"
#include "game/config/UserConfig.h"
#include "scene/GameBoot.h"

namespace {

constexpr double SECONDS_PER_DAY = 86'400;
// The policy decides about this many times over the time played so far.
constexpr double DECISIONS_PER_TIME_PLAYED = 100;
// Progress is reported this many times in a run.
constexpr int64_t PROGRESS_STEPS = 200;

// A folder of its own under the temporary folder, removed with the object.
struct ScratchFolder {
    std::filesystem::path path;
    // The process id keeps parallel processes apart and the counter keeps folders of one process
    // apart: a run with its own tables gets, say, "data-4242-0" and "assets-4242-1". Clearing the
    // path first drops what an earlier process with the same id may have left.
    explicit ScratchFolder(const std::string& what) {
        static std::atomic<int> counter{0};
        path = std::filesystem::temp_directory_path() /
               ("xiuxian-simulate-" + what + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        // The overload with an error code does not throw on a failed removal, which in a
        // destructor would end the program. Symbolic links are removed as links, so the shipped
        // assets they point to stay.
        std::filesystem::remove_all(path, ignored);
    }
};

// The game booted in a scene of its own, past the start screen, with a driver on it.
struct RunningGame {
    // Each member is built on the one before it, so the declaration order matters: destruction
    // runs backwards, hands first and scene last.
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
    std::unique_ptr<Driver> driver;
    std::unique_ptr<PlayerHands> hands;

    RunningGame() {
        BootGame(*scene);
        driver = std::make_unique<Driver>(*scene);
        hands = std::make_unique<PlayerHands>(*driver);
        hands->Tap("StartPanel/start_Btn");
    }
    // This runs before the members are destroyed, so the application lets go of the scene while it
    // still exists.
    ~RunningGame() { engine::Application::SetScene(nullptr); }
};

// Seventeen significant digits bring a double back exactly when read; the stream's default of six
// would turn 1/60 into 0.0166667.
std::string FrameCommand(double seconds) {
    std::ostringstream line;
    line.precision(17);
    line << "frame " << seconds;
    return line.str();
}

}  // namespace

Simulation::Result Simulation::Run(const Options& options, const std::function<void(double)>& progress) {
    const ScratchFolder data("data");
    engine::Application::SetPersistentDataPath(data.path);
    // The run plays on a copy, so the given save stays as it was. A missing file throws here.
    if (!options.save.empty()) std::filesystem::copy_file(options.save, data.path / "one.txt");
    std::unique_ptr<ScratchFolder> assets;
    const std::filesystem::path shippedAssets = engine::Application::assetsPath();
    if (!options.tables.empty()) {
        assets = std::make_unique<ScratchFolder>("assets");
        // A relative link target would be looked up from the link's own folder, not the working
        // directory, hence the absolute path.
        std::filesystem::create_directory_symlink(std::filesystem::absolute(options.tables), assets->path / "json");
        // The rest of the shipped assets (the stage's resources, say) as they are.
        for (const auto& entry : std::filesystem::directory_iterator(shippedAssets))
            if (entry.path().filename() != "json")
                std::filesystem::create_symlink(std::filesystem::absolute(entry.path()),
                                                assets->path / entry.path().filename());
        engine::Application::SetAssetsPath(assets->path);
    }
    // Declared before the game, so the clock outlives it even when an exception unwinds the run.
    GameClock clock;
    engine::Settings::Set("date_server_url", clock.Url());
    engine::Settings::Set("autosave_seconds", 0);
    engine::Random::Seed(options.seed);
    const std::unique_ptr<Policy> policy = Policy::Make(options.policy);

    Result result;
    auto game = std::make_unique<RunningGame>();
    const std::string frame = FrameCommand(options.frameSeconds);
    const auto frames = static_cast<int64_t>(std::llround(options.hours * 3600 / options.frameSeconds));
    // The default 240 hours at 1 s make 864,000 frames and a report every 4,320. The floor of 1
    // keeps the remainder below from dividing by zero in runs of under 200 frames.
    const int64_t progressEvery = std::max<int64_t>(1, frames / PROGRESS_STEPS);
    double nextDecision = 0;
    double nextRestart = SECONDS_PER_DAY;
    for (int64_t i = 0; i < frames; ++i) {
        // Multiplied from the index rather than summed, so rounding errors do not pile up over a
        // long run.
        const double seconds = static_cast<double>(i) * options.frameSeconds;
        if (progress && i % progressEvery == 0) progress(static_cast<double>(i) / static_cast<double>(frames));
        if (!policy->Playing(seconds)) {
            // Only the first frame of an absence closes the game; the later ones just move the
            // clock on.
            if (game) {
                game->driver->Execute("pause");
                game.reset();
                result.log.FightsOn(seconds, {});
            }
            clock.Set(seconds + options.frameSeconds);
            continue;
        }
        if (!game) {
            game = std::make_unique<RunningGame>();
            policy->Restarted();
            // Makes a decision due on this very frame, whatever was planned before the absence.
            nextDecision = seconds;
        }
        if (options.days && seconds >= nextRestart) {
            game->driver->Execute("pause");
            // The old game must go before the new one boots: its destructor clears the
            // application's scene, and a plain assignment would run it after the boot.
            game.reset();
            game = std::make_unique<RunningGame>();
            policy->Restarted();
            nextRestart += SECONDS_PER_DAY;
        }
        if (seconds >= nextDecision) {
            PlayerHands& hands = *game->hands;
            // Observed before the policy acts, so the log sees the state that play led to; the
            // spending is logged from a second look afterwards.
            result.log.Observe(seconds, *hands.Look(), hands.Attack());
            policy->Act(hands);
            const Policy::Gains gains = policy->TakeGains();
            result.log.Spent(*hands.Look(), gains.gold, gains.diamonds);
            result.log.Bought(seconds, gains.bought);
            result.log.FightsOn(seconds, policy->Place());
            // Whole minutes, so that decisions fall on the same game times whatever the frame.
            const double interval = std::clamp(seconds / DECISIONS_PER_TIME_PLAYED, options.fewestDecisionSeconds,
                                               options.mostDecisionSeconds);
            // At 12,500 s a hundredth is 125 s, which rounds down to 120. With the default limits
            // the interval stops growing at 900 s, after 25 hours. Adding to the planned time, not
            // the current one, keeps the decisions on whole minutes.
            nextDecision += std::max(60.0, 60 * std::floor(interval / 60));
        }
        clock.Set(seconds + options.frameSeconds);
        game->hands->Frame(frame);
    }
    // The policy may be away when the run ends, yet the final figures can only be read from a
    // running game.
    if (!game) game = std::make_unique<RunningGame>();
    result.log.Finish(options.hours * 3600, *game->hands->Look(), game->hands->Attack());
    result.purchases = policy->Purchases();
    // Closed while its assets folder is still the one set; the scratch folders go only on return.
    game.reset();
    engine::Application::SetAssetsPath(shippedAssets);
    if (progress) progress(1);
    return result;
}
