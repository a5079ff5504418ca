/*
 * Writes Markdown tables with one column per run. Both printers share PrintHeader and differ in
 * their cells: a milestone's time goes through Duration, while a purchase kind's count is looked
 * up in the run's map. The columns hold bare pointers, so the logs and maps must outlive the call.
 */
#include "front/headless/simulate/MilestoneTable.h"

#include <cstdio>
#include <ostream>

#include "front/headless/simulate/Milestone.h"

std::string MilestoneTable::Duration(std::optional<double> hours) {
    if (!hours) return "—";
    char text[32];
    // The unit follows the size: 0.2 gives "12 min", 47.5 still "47.5 h", and 84 becomes "3.5 d".
    if (*hours < 1)
        std::snprintf(text, sizeof text, "%.0f min", *hours * 60);
    else if (*hours < 48)
        std::snprintf(text, sizeof text, "%.1f h", *hours);
    else
        std::snprintf(text, sizeof text, "%.1f d", *hours / 24);
    return text;
}

namespace {

void PrintHeader(std::ostream& out, const char* first, const std::vector<MilestoneTable::Column>& columns) {
    out << "| " << first << " |";
    for (const auto& column : columns) out << ' ' << column.title << " |";
    out << "\n|---|";
    for (size_t i = 0; i < columns.size(); ++i) out << "---|";
    out << '\n';
}

}  // namespace

void MilestoneTable::PrintPurchases(std::ostream& out, const std::vector<Column>& columns,
                                    const std::vector<std::string>& kinds) {
    PrintHeader(out, "purchases", columns);
    for (const std::string& kind : kinds) {
        out << "| " << kind << " |";
        for (const Column& column : columns) {
            // A kind with no entry in the run's map prints as 0.
            const auto found = column.purchases->find(kind);
            out << ' ' << (found == column.purchases->end() ? 0 : found->second) << " |";
        }
        out << '\n';
    }
}

void MilestoneTable::Print(std::ostream& out, const std::vector<Column>& columns) {
    PrintHeader(out, "milestone", columns);
    for (const Milestone& row : Milestone::TableRows()) {
        out << "| " << row.name << " |";
        for (const Column& column : columns) out << ' ' << Duration(row.HoursIn(*column.log)) << " |";
        out << '\n';
    }
}
