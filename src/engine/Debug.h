#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

// The engine's log at three levels: each line goes to stderr and, once a file is set, to the
// log file in the data folder. Nothing the player sees comes from here.
class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    // Appends every later line to this file as well; an empty path stops that. A file already
    // past kLogFileLimit bytes is moved aside to <file>.old first, so the log never grows unbounded.
    static constexpr std::uintmax_t kLogFileLimit = 1 << 20;
    static void SetLogFile(const std::filesystem::path& path);
    // Lines go to stderr only from this level up: 0 information, 1 warning, 2 error.
    static void SetConsoleLevel(int level);
    // Called with every line (level, message); tests use it to see what was logged.
    using Listener = std::function<void(int level, std::string_view message)>;
    static void SetListener(Listener listener);
};

}  // namespace engine
