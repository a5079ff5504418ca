#pragma once
#include <string>
#include <string_view>

// One line of the driver protocol taken apart: the command word, then words and the rest of the
// line on request. Driver and ScenarioRunner read their arguments through it.
class CommandLine {
public:
    explicit CommandLine(std::string_view line);

    // The command word; empty for a blank line.
    const std::string& command() const { return command_; }

    // The next space-separated word; std::invalid_argument naming `what` when there is none.
    std::string Word(std::string_view what);
    // Everything after the single space that follows the words read so far, as written.
    std::string Rest();
    // std::invalid_argument when anything but spaces is left.
    void End() const;

    // A TEXT argument: "\n" stands for a line break and "\\" for a backslash; any other
    // backslash stays as written.
    static std::string Unescape(std::string_view text);

private:
    std::string_view line_;
    size_t position_ = 0;
    std::string command_;
};
