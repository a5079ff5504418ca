#include "engine/Debug.h"

#include <fstream>
#include <iostream>
#include <mutex>
#include <string>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    int consoleLevel = 1;
    Debug::Listener listener;
};

LogState& State() {
    static LogState state;
    return state;
}

void Write(int level, std::string_view message, bool notice = false) {
    static constexpr std::string_view kPrefix[] = {"[info] ", "[warning] ", "[error] "};
    LogState& state = State();
    Debug::Listener listener;
    {
        std::lock_guard lock(state.mutex);
        if (notice)
            std::cerr << message << '\n';
        else if (level >= state.consoleLevel)
            std::cerr << kPrefix[level] << message << '\n';
        if (state.file.is_open()) state.file << kPrefix[level] << message << '\n' << std::flush;
        listener = state.listener;
    }
    // Outside the lock, so a listener may log in turn.
    if (listener) listener(level, message);
}

}  // namespace

void Debug::Log(std::string_view message) { Write(0, message); }
void Debug::LogWarning(std::string_view message) { Write(1, message); }
void Debug::LogError(std::string_view message) { Write(2, message); }
void Debug::Notice(std::string_view message) { Write(0, message, true); }

void Debug::SetLogFile(const std::filesystem::path& path) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.file.close();
    if (path.empty()) return;
    // A log that has grown past its limit starts afresh; the previous one is kept beside it.
    std::error_code error;
    if (std::filesystem::file_size(path, error) > kLogFileLimit && !error) {
        std::filesystem::path previous = path;
        previous += ".old";
        std::filesystem::rename(path, previous, error);
    }
    state.file.open(path, std::ios::app);
}

void Debug::SetConsoleLevel(int level) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.consoleLevel = level;
}

void Debug::SetListener(Listener listener) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.listener = std::move(listener);
}

}  // namespace engine
