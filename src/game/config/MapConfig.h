#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/config/MapType.h"

// A hunting map (value record): a row of the map table, listed under its world's tab; the map
// battle copies it and draws each enemy's name, hit points and rewards from its ranges.
struct MapConfig {
    std::optional<std::string> id;
    std::optional<std::string> name;
    int32_t grade = 0;
    // Each pair is a range with both bounds included.
    int32_t minep = 0;
    int32_t maxep = 0;
    int32_t mingold = 0;
    int32_t maxgold = 0;
    int32_t minhp = 0;
    int32_t maxhp = 0;
    MapType type = MapType::人界;
    std::vector<std::optional<std::string>> enemynames;

    // One of the map's enemy names, drawn uniformly; null for a map without names.
    std::optional<std::string> GetEnemyName() const;

    template <class Visit, class Self>
    static void Fields(Visit& visit, Self& self) {
        visit("id", self.id);
        visit("name", self.name);
        visit("grade", self.grade);
        visit("minep", self.minep);
        visit("maxep", self.maxep);
        visit("mingold", self.mingold);
        visit("maxgold", self.maxgold);
        visit("minhp", self.minhp);
        visit("maxhp", self.maxhp);
        visit("type", self.type);
        visit("enemynames", self.enemynames);
    }
};
