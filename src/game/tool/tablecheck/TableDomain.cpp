/*
 * Lets a check run only when its tables were read, and files its faults in the list all domains
 * share.
 */
#include "game/tool/tablecheck/TableDomain.h"

#include "game/tool/tablecheck/TableRules.h"

bool TableDomain::Readable(std::initializer_list<const char*> tables) const {
    for (const char* table : tables) {
        // One unread table holds back the whole check.
        if (unreadable_.count(table)) return false;
    }
    return true;
}

void TableDomain::Add(const std::string& table, std::optional<size_t> record, const std::string& key,
                      const std::string& message) {
    tablerules::AddFault(faults_, table, record, key, message);
}
