#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

// The engine's log at three levels: each line goes to the log file in the data folder once one
// is set, and to stderr from the console level up (warnings, unless --verbose asks for every line).
// A notice is the rare line a player at the terminal should read: always on stderr, as it stands.
class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    // An information line that stderr shows whatever the console level, without a level mark.
    static void Notice(std::string_view message);
    // A line that ends the program (a save or table it cannot start from): always on stderr, as
    // it stands, and in the log file as an error, so the reason is kept where the log is read.
    static void Failure(std::string_view message);

    // Appends every later line to this file as well; an empty path stops that. A file already
    // past kLogFileLimit bytes is moved aside to <file>.old first, so the log never grows unbounded.
    // Only a regular file is written: a link, a FIFO or a folder at that name is left alone, with
    // a warning, and no log file is kept.
    static constexpr std::uintmax_t kLogFileLimit = 1 << 20;
    static void SetLogFile(const std::filesystem::path& path);
    // Lines go to stderr only from this level up: 0 information, 1 warning (the default), 2 error.
    static void SetConsoleLevel(int level);
    // Called with every line (level, message); tests use it to see what was logged.
    using Listener = std::function<void(int level, std::string_view message)>;
    static void SetListener(Listener listener);
};

}  // namespace engine
