/*
 * Starts Xvfb as a child process, learns its display number through a pipe and stops it again. The
 * constructor opens a log file and a close-on-exec pipe, Launch execs the server with the write
 * end, and ReadDisplayNumber reads the other end. A number becomes ":N" in display_; without one
 * the server is stopped and its log becomes the failure text.
 */
#include "XvfbServer.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr std::chrono::seconds kStartTimeout{10};

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

bool XvfbServer::Installed() { return access(kProgram, X_OK) == 0; }

XvfbServer::XvfbServer() {
    std::string log = (std::filesystem::temp_directory_path() / "xiuxian-xvfb-XXXXXX").string();
    // mkostemp writes the chosen name over the X's, so log holds the real path afterwards.
    const int logFd = mkostemp(log.data(), O_CLOEXEC);
    int report[2];
    if (logFd < 0 || pipe2(report, O_CLOEXEC) != 0) {
        if (logFd >= 0) close(logFd);
        failure_ = "no log file or pipe for Xvfb";
        return;
    }
    log_ = log;
    Launch(logFd, report[1]);
    close(logFd);
    // With the parent's write end closed, a server that dies early gives end of file at once
    // instead of using up the whole timeout.
    close(report[1]);
    const std::string number = server_ > 0 ? ReadDisplayNumber(report[0]) : "";
    close(report[0]);
    if (!number.empty()) {
        display_ = ":" + number;
        return;
    }
    Stop();
    failure_ = "Xvfb did not start: " + ReadAll(log_);
}

// Starts Xvfb with -displayfd: it takes the first display number whose sockets are free and
// writes it to reportFd once it accepts connections.
void XvfbServer::Launch(int logFd, int reportFd) {
    // Built before the fork, because allocating memory is not async-signal-safe in the child.
    const std::string fd = std::to_string(reportFd);
    const pid_t parent = getpid();
    server_ = fork();
    if (server_ != 0) return;
    // Only async-signal-safe calls from here to the exec.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // A parent that died before the prctl call would send no signal any more; the changed parent
    // pid reveals that.
    if (getppid() != parent) _exit(1);
    const int in = open("/dev/null", O_RDONLY);
    if (in < 0) _exit(126);
    dup2(in, STDIN_FILENO);
    dup2(logFd, STDOUT_FILENO);
    dup2(logFd, STDERR_FILENO);
    // The report pipe was made close-on-exec for every other child; this one keeps its end.
    fcntl(reportFd, F_SETFD, 0);
    execl(kProgram, kProgram, "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "1280x1024x24",
          static_cast<char*>(nullptr));
    _exit(127);
}

std::string XvfbServer::ReadDisplayNumber(int reportFd) const {
    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    std::string number;
    pollfd ready{reportFd, POLLIN, 0};
    for (;;) {
        // The time left is worked out again for each byte, so the limit covers the whole number.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return "";
        char c;
        if (read(reportFd, &c, 1) != 1) return "";
        if (c == '\n') return number;
        number += c;
    }
}

void XvfbServer::Stop() {
    // Makes a second Stop, from the destructor, do nothing, and keeps a failed fork's -1 away from
    // kill.
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
    server_ = -1;
}

XvfbServer::~XvfbServer() {
    Stop();
    std::error_code ignored;
    if (!log_.empty()) std::filesystem::remove(log_, ignored);
}
