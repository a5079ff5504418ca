#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "XvfbServer.h"

namespace {

using namespace std::chrono_literals;

// Whether the process is an Xvfb still running: not gone, not a zombie waiting for its reaper.
bool XvfbRunning(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string number, name, state;
    if (!(stat >> number >> name >> state)) return false;
    return name == "(Xvfb)" && state != "Z";
}

bool XvfbStopsWithin(pid_t pid, std::chrono::milliseconds limit) {
    for (auto waited = 0ms; waited < limit; waited += 20ms) {
        if (!XvfbRunning(pid)) return true;
        std::this_thread::sleep_for(20ms);
    }
    return !XvfbRunning(pid);
}

// Reads the pipe to its end; false when it is still open after the limit.
bool ReachesEndWithin(int fd, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    char buffer[256];
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
        if (read(fd, buffer, sizeof buffer) <= 0) return true;
    }
}

class XvfbServerTest : public testing::Test {
protected:
    void SetUp() override {
        if (!XvfbServer::Installed()) GTEST_SKIP() << "no Xvfb";
    }
};

TEST_F(XvfbServerTest, ServersStartedTogetherEachTakeADisplayOfTheirOwn) {
    XvfbServer first;
    XvfbServer second;
    ASSERT_TRUE(first.running()) << first.failure();
    ASSERT_TRUE(second.running()) << second.failure();
    EXPECT_NE(first.display(), second.display());
    const pid_t server = first.pid();
    { XvfbServer third; }
    EXPECT_TRUE(XvfbRunning(server)) << "one server stopping leaves the others running";
}

// A test process killed mid-test (a crash, or the test runner's timeout) takes its server with
// it, and the server never held the test's output: a runner reading that output sees its end.
TEST_F(XvfbServerTest, AKilledTestProcessLeavesNoServerAndNoOutputHeldOpen) {
    int output[2], report[2];
    ASSERT_EQ(pipe(output), 0);
    ASSERT_EQ(pipe(report), 0);
    const pid_t test = fork();
    ASSERT_GE(test, 0);
    if (test == 0) {
        close(output[0]);
        close(report[0]);
        dup2(output[1], STDOUT_FILENO);
        dup2(output[1], STDERR_FILENO);
        close(output[1]);
        XvfbServer server;
        const pid_t started = server.running() ? server.pid() : 0;
        if (write(report[1], &started, sizeof started) != sizeof started) _exit(1);
        pause();
        _exit(0);
    }
    close(output[1]);
    close(report[1]);
    pid_t server = 0;
    const bool reported = read(report[0], &server, sizeof server) == sizeof server;
    close(report[0]);
    kill(test, SIGKILL);
    waitpid(test, nullptr, 0);
    ASSERT_TRUE(reported && server > 0) << "the server did not start in the test process";
    EXPECT_TRUE(ReachesEndWithin(output[0], 5s)) << "something still holds the killed test's output";
    EXPECT_TRUE(XvfbStopsWithin(server, 5s)) << "the server outlived its test process";
    close(output[0]);
    if (XvfbRunning(server)) kill(server, SIGKILL);
}

}  // namespace
