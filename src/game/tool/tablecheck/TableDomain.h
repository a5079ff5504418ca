#pragma once
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/tool/TablesCheck.h"

class JsonManager;

// What each domain of the table check stands on: the tables read, the names of those that could
// not be read (their content goes unchecked), and the list its faults join. ProgressionCheck,
// ItemsCheck and EconomyCheck derive from it; TablesCheck runs them.
class TableDomain {
public:
    TableDomain(const JsonManager& tables, const std::set<std::string>& unreadable, TablesCheck::FaultList& faults)
        : tables_(tables), unreadable_(unreadable), faults_(faults) {}

protected:
    // True when every named table was read, so its content can be checked.
    bool Readable(std::initializer_list<const char*> tables) const;
    void Add(const std::string& table, std::optional<size_t> record, const std::string& key,
             const std::string& message);

    const JsonManager& tables_;
    const std::set<std::string>& unreadable_;
    TablesCheck::FaultList& faults_;
};
