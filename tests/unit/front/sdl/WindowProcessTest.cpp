/*
 * Runs the built game as a child process on an X display, waits until its log says the window is
 * open, sends it SIGTERM or SIGINT and checks how it ends. SetUp makes a folder for the run, Start
 * forks and execs the game with its data, settings and output there, and the waiting helpers poll
 * those files and the child's state. Ended reaps the child and keeps the outcome in finished and
 * status, which tell TearDown whether a process is left to kill.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "VirtualDisplay.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The real game in its window, started as the player starts it, stopped by a signal.
class WindowProcessTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        if (!display.available()) GTEST_SKIP() << "no X display and no Xvfb";
        // The pid keeps test processes running side by side out of one another's folders; what an
        // earlier test or run left under the same name is removed first.
        dir = fs::temp_directory_path() / ("xiuxian-window-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / "settings.json") << R"({"date_server_url":"http://127.0.0.1:9/"})";
    }
    void TearDown() override {
        // The pid of a reaped child may already belong to another process, so only a child not yet
        // waited for is killed. After a skip game is still -1, and kill(-1) would signal whatever
        // this user may signal.
        if (game > 0 && !finished) {
            kill(game, SIGKILL);
            waitpid(game, nullptr, 0);
        }
        fs::remove_all(dir);
    }

    void Start() {
        const std::string data = (dir / "data").string();
        const std::string settings = (dir / "settings.json").string();
        const std::string output = (dir / "output.txt").string();
        game = fork();
        if (game == 0) {
            const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
            // In a sanitizer build the X, dbus and GL libraries keep allocations until exit, which
            // the leak checker would turn into a failing exit status; the in-process tests check leaks.
            setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
            execl(XIUXIAN_EXECUTABLE, XIUXIAN_EXECUTABLE, "--data-dir", data.c_str(), "--settings", settings.c_str(),
                  static_cast<char*>(nullptr));
            // Reached only when the exec fails; _exit skips the exit handlers and buffered output
            // that the fork copied from the test process.
            _exit(127);
        }
        ASSERT_GT(game, 0);
    }

    // Waits until the window reports itself open in the game's log; false if the game ended first.
    bool WaitForWindow() {
        for (auto waited = 0ms; waited < 30s; waited += 50ms) {
            // The log is read before the process state, so a game that opened its window and then
            // ended still counts as opened.
            if (ReadAll(dir / "data" / "xiuxian.log").find("game window open") != std::string::npos) return true;
            if (Ended()) return false;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    bool Ended() {
        // With WNOHANG waitpid returns 0 while the game runs. A child can be reaped only once, so
        // finished guards later calls and status keeps the result.
        if (!finished && waitpid(game, &status, WNOHANG) == game) finished = true;
        return finished;
    }

    bool WaitForEnd() {
        for (auto waited = 0ms; waited < 20s; waited += 50ms) {
            if (Ended()) return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    VirtualDisplay display;
    fs::path dir;
    pid_t game = -1;
    int status = 0;
    bool finished = false;
};

TEST_P(WindowProcessTest, TheGameOpensItsWindowAndSavesAndExitsCleanlyWhenStopped) {
    Start();
    ASSERT_TRUE(WaitForWindow()) << ReadAll(dir / "output.txt");
    std::this_thread::sleep_for(500ms);
    kill(game, GetParam());
    ASSERT_TRUE(WaitForEnd()) << "the game did not end after the signal";
    ASSERT_TRUE(WIFEXITED(status)) << ReadAll(dir / "output.txt");
    EXPECT_EQ(WEXITSTATUS(status), 0) << ReadAll(dir / "output.txt");
    EXPECT_GT(fs::file_size(dir / "data" / "one.txt"), 0u);
}

TEST_P(WindowProcessTest, AFinalSaveThatFailsIsShownToThePlayerAndTheRunDoesNotEndWell) {
    Start();
    ASSERT_TRUE(WaitForWindow()) << ReadAll(dir / "output.txt");
    std::this_thread::sleep_for(500ms);
    // With a regular file standing at the data path, opening anything below that path fails,
    // whatever rights the test user has.
    fs::rename(dir / "data", dir / "data-moved");
    std::ofstream(dir / "data") << "a file where the data folder was";
    kill(game, GetParam());
    // The message goes to stderr, then into a box that holds the game until the player closes it.
    bool shown = false;
    for (auto waited = 0ms; waited < 20s && !shown; waited += 50ms) {
        shown = ReadAll(dir / "output.txt").find("存档失败，本次的进度没有保存") != std::string::npos;
        if (!shown && Ended()) break;
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_TRUE(shown) << ReadAll(dir / "output.txt");
    std::this_thread::sleep_for(300ms);
    // Holds when the game still waits on its message box, died by a signal or exited with a
    // nonzero status; in the first case TearDown kills it.
    EXPECT_FALSE(Ended() && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a lost save ended like a good one";
}

INSTANTIATE_TEST_SUITE_P(Signals, WindowProcessTest, testing::Values(SIGTERM, SIGINT),
                         [](const testing::TestParamInfo<int>& test) {
                             return std::string(test.param == SIGTERM ? "SIGTERM" : "SIGINT");
                         });

}  // namespace
