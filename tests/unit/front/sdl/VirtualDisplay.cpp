#include "VirtualDisplay.h"

#include <SDL.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr const char* kXvfb = "/usr/bin/Xvfb";
constexpr int kStartTimeoutMs = 10000;

bool DisplayAnswers() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    const bool answers = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (answers) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return answers;
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
    if (const char* display = std::getenv("DISPLAY"); display && *display && DisplayAnswers()) {
        name_ = display;
        return;
    }
    if (StartXvfb() && DisplayAnswers()) return;
    name_.clear();
}

bool VirtualDisplay::StartXvfb() {
    if (!std::filesystem::exists(kXvfb)) return false;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    server_ = fork();
    if (server_ == 0) {
        close(pipeFds[0]);
        const std::string fd = std::to_string(pipeFds[1]);
        execl(kXvfb, kXvfb, "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "1280x1024x24",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    if (server_ < 0) {
        close(pipeFds[0]);
        return false;
    }
    // Xvfb writes its display number once it accepts connections.
    std::string number;
    pollfd ready{pipeFds[0], POLLIN, 0};
    while (poll(&ready, 1, kStartTimeoutMs) > 0) {
        char c;
        if (read(pipeFds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    close(pipeFds[0]);
    if (number.empty()) return false;
    name_ = ":" + number;
    setenv("DISPLAY", name_.c_str(), 1);
    return true;
}

VirtualDisplay::~VirtualDisplay() {
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
}
