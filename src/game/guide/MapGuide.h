#pragma once
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/config/MapConfig.h"
#include "game/config/StateType.h"

#include "engine/Button.h"
#include "engine/Color.h"
#include "game/guide/BuiltLook.h"
#include "game/guide/ProfileWatch.h"

class LevelPanel;
class MapPanel;
class MapRowLook;
class MapPrefab;
class RoleConfig;

// Tells the player on the map screen where to fight: under each map's name what its enemies have
// and pay and how the character's damage fares against them, the 推荐 seal on the map that brings
// the most experience a minute among the worlds open, the map being fought marked, and the worlds,
// the tower and the bosses drawn locked, naming their gate, until it opens. A locked button still
// answers a tap as it always did. The scene puts it on the map panel's object.
class MapGuide : public ProfileWatch {
public:
    struct Looks {
        BuiltLook::Look inUse;   // the row of the map being fought
        BuiltLook::Look locked;  // a way whose gate is shut
        engine::Color sure;      // a verdict: every strike kills
        engine::Color chancy;    //   some strikes kill
        engine::Color hopeless;  //   none can
        float gateTextSize = 0;  // a locked world's two-line caption
    };

    // Set by the scene.
    MapPanel* panel = nullptr;
    LevelPanel* levelPanel = nullptr;
    Looks looks{};

    static constexpr const char* IN_USE = "历练中";

    // The lines under a map's name: its enemies' life, and what a kill pays, from the table.
    static std::string RangeLine(const MapConfig& map);
    static std::string PayLine(const MapConfig& map);
    // The verdict against a total attack, a strike every `strikeSeconds`.
    static std::string VerdictLine(const MapConfig& map, int32_t attack, float strikeSeconds);
    // The verdict on a map whose enemies no strike of that attack can kill.
    static std::string HopelessLine(int32_t attack);
    // The id of the map to recommend to the character: the most experience a minute among the
    // maps of the worlds open to it; nothing when none pays.
    static std::optional<std::string> Recommended(const RoleConfig& role, int32_t attack, float strikeSeconds);

protected:
    void Refresh() override;

private:
    // What the looks are drawn from; the rest of the profile draws nothing.
    struct Inputs {
        int32_t attack = 0;
        float strikeSeconds = 0;
        StateType realm = StateType::无;
        int32_t grade = 0;
        std::optional<std::string> fought;  // the map being fought, if any
        size_t rows = 0;
        friend bool operator==(const Inputs&, const Inputs&) = default;
    };
    Inputs Now() const;
    void DrawGates(const RoleConfig& role);
    void DrawGate(engine::Button& button, const std::optional<std::string>& gate, bool twoLines);
    // A map row, and the chance its verdict was last drawn for.
    struct Row {
        MapPrefab* prefab;
        MapRowLook* look;
        std::optional<double> drawnChance;
    };
    void FindRows();
    // A row's verdict against the damage, written only where it reads otherwise than drawn: a
    // hopeless map names the damage, the others only their chance and what it pays.
    void DrawVerdict(Row& row, const Inputs& now, const std::string& hopeless) const;
    void DrawInUse(MapPrefab& row, bool fought);
    // Draws a button in `look` with that caption while `on`, as built otherwise; it writes the
    // button only when that changes, so a look that another part of the screen gives it (the
    // current tab's) stays.
    void Mark(engine::Button& button, bool on, const BuiltLook::Look& look, const std::string& caption, float size);

    struct Marked {
        BuiltLook built;
        bool on = false;
    };
    std::map<engine::Button*, Marked> marked_;
    std::vector<Row> rows_;
    std::optional<Inputs> drawn_;
    std::optional<std::string> best_;
};
