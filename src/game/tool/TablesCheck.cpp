/*
 * Loads a table set and turns everything wrong with it into one ordered list of faults. Running on
 * a folder first collects the tables that cannot be read, then hands their names to the domain
 * checks so that their content can be passed over; running on loaded tables starts with no such
 * names. The three domain checkers share the tables, the unreadable names and one capped fault
 * list. The start's check builds on the same run and throws when the list is not empty.
 */
#include "game/tool/TablesCheck.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "game/manager/JsonManager.h"
#include "game/manager/TableError.h"
#include "game/tool/tablecheck/EconomyCheck.h"
#include "game/tool/tablecheck/ItemsCheck.h"
#include "game/tool/tablecheck/ProgressionCheck.h"

std::string TablesCheck::ReadTableFile(const std::filesystem::path& folder, const std::string& resource) {
    // "json/Map" becomes "Map.json"; a name without a slash is kept whole, because npos + 1 wraps
    // to 0.
    const std::filesystem::path file = folder / (resource.substr(resource.find('/') + 1) + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(resource + ": cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void TablesCheck::FaultList::push_back(Fault fault) {
    if (listed.size() < kMostFaults)
        listed.push_back(std::move(fault));
    else
        ++unlisted;
}

std::vector<TablesCheck::Fault> TablesCheck::FaultList::All() const {
    std::vector<Fault> all = listed;
    // Unlisted faults exist only once the list is full, so back() has an element. With 1003 faults
    // the result has 1001 entries, the last telling of 3 more.
    if (unlisted > 0)
        all.push_back(
            {listed.back().table, std::nullopt, "", "and " + std::to_string(unlisted) + " more faults not listed"});
    return all;
}

std::string TablesCheck::Fault::ToString() const {
    std::string text = table + ": ";
    if (record) text += "record " + std::to_string(*record) + ", ";
    if (!key.empty()) text += "key \"" + key + "\": ";
    return text + message;
}

std::vector<TablesCheck::Fault> TablesCheck::Run(const std::filesystem::path& folder) {
    std::vector<Fault> unreadableFaults;
    std::set<std::string> unreadable;
    // Both callbacks write to the locals above by reference, so those are declared first and
    // outlive the manager.
    const JsonManager tables(
        [&](const std::string& resource) { return TablesCheck::ReadTableFile(folder, resource); },
        [&](const std::string& resource, const std::string& message) {
            unreadable.insert(resource);
            // The reader's message starts with the resource name.
            const std::string prefix = resource + ": ";
            // The prefix is cut because ToString puts the table name in front again.
            const bool named = message.rfind(prefix, 0) == 0;
            unreadableFaults.push_back({resource, std::nullopt, "", named ? message.substr(prefix.size()) : message});
        });
    TablesCheck check(tables, std::move(unreadable));
    // Added before CheckAll, so unreadable tables head the list and count towards its cap.
    for (Fault& fault : unreadableFaults) check.faults_.push_back(std::move(fault));
    check.CheckAll();
    return check.faults_.All();
}

std::vector<TablesCheck::Fault> TablesCheck::Run(const JsonManager& tables) {
    TablesCheck check(tables, {});
    check.CheckAll();
    return check.faults_.All();
}

void TablesCheck::Require(const JsonManager& tables) {
    const std::vector<Fault> faults = Run(tables);
    if (faults.empty()) return;
    std::string lines;
    for (size_t i = 0; i < std::min(faults.size(), kShownFaults); ++i) lines += "\n" + faults[i].ToString();
    // With 13 faults, ten are printed and 3 are counted here.
    if (faults.size() > kShownFaults)
        lines +=
            "\n（另有 " + std::to_string(faults.size() - kShownFaults) + " 处错误，xiuxian tables check 列出全部）";
    throw TableError(faults.front().table, lines);
}

void TablesCheck::CheckAll() {
    // All three append to the same list, so the call order below decides which faults fit under
    // the cap and which table Require names.
    ProgressionCheck progression(tables_, unreadable_, faults_);
    ItemsCheck items(tables_, unreadable_, faults_);
    EconomyCheck economy(tables_, unreadable_, faults_);
    progression.Realms();
    progression.Souls();
    progression.Constitutions();
    progression.Maps();
    progression.MapPay();
    progression.Tower();
    progression.Bosses();
    items.Weapons();
    items.Techniques();
    items.Spirits();
    items.Artefacts();
    economy.Shops();
    economy.Odds();
    economy.OddsRise();
    items.Props();
    items.Pills();
    progression.Character();
    progression.Sect();
    economy.SpiritPurchase();
}
