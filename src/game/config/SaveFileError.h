#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>

// A save file the profile cannot be built from: unreadable, not unscrambled, not parsed, or
// with a start time that does not parse. The start stops with it; the app reports it.
class SaveFileError : public std::runtime_error {
public:
    SaveFileError(const std::filesystem::path& file, const std::string& reason);

    const std::filesystem::path& file() const { return file_; }
    const std::string& reason() const { return reason_; }

private:
    std::filesystem::path file_;
    std::string reason_;
};
