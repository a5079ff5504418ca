#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class JsonManager;

// Checks the game tables for everything the game relies on: every realm, soul stage and
// constitution present, enough bosses and tower floors, an odds row for every shop level, an
// item for every class the odds can draw, sound map ranges, the named stones and pills, and the
// design rules of rising maps, floors, bosses and realms, and a spirit shop that sells spirits no
// dearer than the spirit list. `xiuxian tables check`, every start of the game and tests use it;
// the rules themselves are written by domain under tablecheck/, over the templates of TableRules.h.
class TablesCheck {
public:
    struct Fault {
        std::string table;             // "json/Map"
        std::optional<size_t> record;  // index in the table, for a list table
        std::string key;               // the field concerned, or empty
        std::string message;

        // "json/Map: record 3, key "maxhp": ..."
        std::string ToString() const;
    };

    // The faults found, up to kMostFaults of them, and how many more there were: a table set
    // broken everywhere is told in full measure without a list that grows with the damage.
    static constexpr size_t kMostFaults = 1000;
    struct FaultList {
        std::vector<Fault> listed;
        size_t unlisted = 0;
        void push_back(Fault fault);
        // The listed faults, and a last one counting the unlisted ones when there are any.
        std::vector<Fault> All() const;
    };

    // Reads the eighteen tables from `folder` (Map.json, Endless.json ...) and checks them; a
    // table that cannot be read or parsed is one fault, and its content is not checked further.
    static std::vector<Fault> Run(const std::filesystem::path& folder);
    // Checks tables already read.
    static std::vector<Fault> Run(const JsonManager& tables);
    // The start's check: throws a TableError naming the first table at fault, with the faults as
    // `tables check` prints them (the first kShownFaults, and how many more there are).
    static void Require(const JsonManager& tables);
    static constexpr size_t kShownFaults = 10;
    // The text of "Map.json" in `folder` for the resource "json/Map"; throws naming the file.
    static std::string ReadTableFile(const std::filesystem::path& folder, const std::string& resource);

private:
    TablesCheck(const JsonManager& tables, std::set<std::string> unreadable)
        : tables_(tables), unreadable_(std::move(unreadable)) {}

    // Every domain's checks, in the order their faults are listed.
    void CheckAll();

    const JsonManager& tables_;
    std::set<std::string> unreadable_;
    FaultList faults_;
};
