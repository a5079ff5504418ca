#pragma once
#include <stdexcept>
#include <string>

// A game table that could not be read or parsed, or that fails a check of the tables, whatever
// the cause. The start stops with it (JsonManager throws it on first use, TablesCheck::Require at
// the boot) and the app shows its text.
class TableError : public std::runtime_error {
public:
    TableError(const std::string& resource, const std::string& reason);

    const std::string& resource() const { return resource_; }
    const std::string& reason() const { return reason_; }

private:
    std::string resource_;
    std::string reason_;
};
