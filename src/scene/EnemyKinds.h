#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Color.h"

// The table that says which figure the battle stage draws for an enemy's name: marks (a telling
// character or word, 狼, 蛇, 藤 ...) in the order they are tried, each naming a kind, and each
// kind's colour variants. The enemy figures read it to pick their shape and colours; `tables
// check` reads it to name an enemy of the game tables that matches no kind.
class EnemyKinds {
public:
    // A figure's colours: its body, its markings and its eyes.
    struct Palette {
        engine::Color body, accent, eyes;
    };

    // Reads the table's JSON; throws std::runtime_error naming "stage/EnemyKinds" and the fault.
    static EnemyKinds Parse(const std::string& text);
    // The game's own table, read from the assets on first use.
    static const EnemyKinds& Shipped();

    // The kind of the first mark the name holds, after its last separator; empty when none does.
    std::string Match(std::string_view name) const;
    // The kind to draw for the name: its match, else the fallback kind.
    const std::string& KindOf(std::string_view name) const;
    // The kind's colours for a variant number (any number: they repeat).
    const Palette& PaletteOf(const std::string& kind, size_t variant) const;
    // Every kind, by name.
    std::vector<std::string> Kinds() const;
    // Floors in one band of the tower: a band's foes share a colour variant.
    int TowerBand() const { return towerBand_; }

    static constexpr const char* kResource = "stage/EnemyKinds";

private:
    bool Has(const std::string& kind) const;
    // The kind of the first mark the telling part of the name holds, or null.
    const std::string* Find(std::string_view name) const;

    std::string separator_;
    std::string fallback_;
    int towerBand_ = 1;
    std::vector<std::pair<std::string, std::string>> marks_;  // mark, kind
    std::vector<std::pair<std::string, std::vector<Palette>>> kinds_;
};
