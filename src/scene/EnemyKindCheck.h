#pragma once
#include <filesystem>
#include <vector>

#include "game/manager/JsonManager.h"
#include "game/tool/TablesCheck.h"
#include "scene/EnemyKinds.h"

// Checks that the battle stage has a figure for every enemy of the game tables: each name of the
// maps, the tower and the bosses matches a kind of the enemy kinds table, and each kind of that
// table has a figure. `tables check` prints its faults beside the tables' own; tests run it.
class EnemyKindCheck {
public:
    static std::vector<TablesCheck::Fault> Run(const JsonManager& tables, const EnemyKinds& kinds);
    // Reads the tables from `folder` and the shipped kinds table, and checks them; a kinds table
    // that cannot be read is one fault. A game table that cannot be read is left to TablesCheck.
    static std::vector<TablesCheck::Fault> Run(const std::filesystem::path& folder);
};
