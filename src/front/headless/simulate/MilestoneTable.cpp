/*
 * Prints Markdown tables with one column per run: milestone times, purchase counts, and hours per
 * place with the largest attack jump. Each printer writes its header through PrintHeader and then
 * one cell per column in the same order, so the cells stay under their titles. Print and
 * PrintPlaces need a column's log, PrintPurchases its purchases; the pointers are read without a
 * null check.
 */
#include "front/headless/simulate/MilestoneTable.h"

#include <cstdio>
#include <ostream>

#include "front/headless/simulate/Milestone.h"
#include "game/manager/JsonManager.h"

std::string MilestoneTable::Duration(std::optional<double> hours) {
    if (!hours) return "—";
    char text[32];
    // The unit is chosen before rounding: 0.2 gives "12 min", 0.995 gives "60 min", 47 gives "47.0
    // h" and 84 gives "3.5 d".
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
    // One rule for the label column is already written, so two runs give "|---|---|---|", matching
    // the title row's three cells.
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
            // A kind the run never bought has no entry in the map and prints as 0; the map is
            // const, so operator[] could not be used.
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

void MilestoneTable::PrintPlaces(std::ostream& out, const std::vector<Column>& columns) {
    PrintHeader(out, "hours fought on", columns);
    std::vector<std::string> places;
    for (const MapConfig& map : JsonManager::Instance().MapConfigs()) places.push_back(map.name.value_or(""));
    places.push_back(ProgressLog::TOWER);
    for (const std::string& place : places) {
        out << "| " << place << " |";
        for (const Column& column : columns) {
            const double hours = column.log->HoursOn(place);
            // A place with no hours shows the dash for never, since Duration(0) would print "0
            // min".
            out << ' ' << (hours > 0 ? Duration(hours) : Duration(std::nullopt)) << " |";
        }
        out << '\n';
    }
    // This closing row shares the header but holds a growth factor and its time, such as "1.80 at
    // 2.8 h".
    out << "| attack ×, 30 min |";
    for (const Column& column : columns) {
        const ProgressLog::Jump jump = column.log->LargestJump(JUMP_WINDOW_HOURS, JUMP_FROM_HOURS);
        char text[64];
        std::snprintf(text, sizeof text, "%.2f at %s", jump.factor, Duration(jump.atHours).c_str());
        out << ' ' << text << " |";
    }
    out << '\n';
}
