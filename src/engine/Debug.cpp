/*
 * Sends each log message to the console, to an optional file and to an optional listener. The
 * public calls differ only in the level and the notice flag they hand to Write, which works on one
 * shared LogState under its mutex. The setters change that state under the same mutex, so a
 * message sees a setting either before or after a change.
 */
#include "engine/Debug.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <mutex>
#include <stdexcept>
#include <string>

#include "engine/RegularFile.h"

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    int file = -1;  // the log file's descriptor, -1 while there is none
    int consoleLevel = 1;
    Debug::Listener listener;
};

LogState& State() {
    static LogState state;
    return state;
}

void Append(int fd, std::string_view line) {
    while (!line.empty()) {
        // write may take only part of the line, so the loop goes on with the rest. An interrupted
        // call is repeated; another failure drops what remains of the line.
        const ssize_t written = ::write(fd, line.data(), line.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        line.remove_prefix(static_cast<size_t>(written));
    }
}

void CloseFile(LogState& state) {
    if (state.file >= 0) ::close(state.file);
    state.file = -1;
}

// A log that has grown past its limit starts afresh; the previous one is kept beside it.
void MoveAsideWhenFull(const std::filesystem::path& path) {
    struct stat info {};
    // lstat does not follow a symbolic link, so only a path that is itself a regular file is
    // moved.
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
    if (static_cast<std::uintmax_t>(info.st_size) <= Debug::kLogFileLimit) return;
    std::filesystem::path previous = path;
    previous += ".old";
    std::error_code error;
    // Replaces an earlier ".old" file. The error is ignored: if the move fails, the log stays
    // where it is.
    std::filesystem::rename(path, previous, error);
}

void Write(int level, std::string_view message, bool notice = false) {
    static constexpr std::string_view kPrefix[] = {"[info] ", "[warning] ", "[error] "};
    LogState& state = State();
    Debug::Listener listener;
    {
        std::lock_guard lock(state.mutex);
        // A notice is printed without prefix and whatever the console level; in the file it still
        // gets its prefix.
        if (notice)
            std::cerr << message << '\n';
        else if (level >= state.consoleLevel)
            std::cerr << kPrefix[level] << message << '\n';
        if (state.file >= 0) Append(state.file, std::string(kPrefix[level]).append(message).append("\n"));
        // Copied under the lock, since SetListener may replace it while the copy runs.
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
void Debug::Failure(std::string_view message) { Write(2, message, true); }

void Debug::SetLogFile(const std::filesystem::path& path) {
    LogState& state = State();
    // Kept until the lock is released: LogWarning takes the same mutex, which is not recursive,
    // and would deadlock inside the block.
    std::string refusal;
    {
        std::lock_guard lock(state.mutex);
        // The old file is closed first, so an empty path simply ends file logging.
        CloseFile(state);
        if (path.empty()) return;
        MoveAsideWhenFull(path);
        try {
            state.file = RegularFile::OpenForAppend(path);
        } catch (const std::runtime_error& error) {
            refusal = error.what();
        }
    }
    if (!refusal.empty()) LogWarning("log file " + refusal + ": no log file is kept this run");
}

void Debug::SetConsoleLevel(int level) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // The lowest level printed: 0 shows everything, 1 hides info, and above 2 only notices and
    // failures appear.
    state.consoleLevel = level;
}

void Debug::SetListener(Listener listener) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.listener = std::move(listener);
}

}  // namespace engine
