/*
 * Turns the kinds table's JSON into lookups from an enemy's name to a kind and its colours. Parse
 * rejects the whole table at its first fault, so the lookups can rely on what it checked: a kind
 * has at least one palette, and the marks and the fallback name kinds that exist. Match and KindOf
 * share Find and differ in what they answer when no mark is found.
 */
#include "scene/EnemyKinds.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Resources.h"

namespace {

[[noreturn]] void Fault(const std::string& what) {
    throw std::runtime_error(std::string(EnemyKinds::kResource) + ": " + what);
}

engine::Color ColorOf(const nlohmann::json& value, const std::string& kind) {
    // The type is tested first because get on a value that is not a string throws the JSON
    // library's own error, which would not name the kind.
    const bool hex = value.is_string() && value.get<std::string>().starts_with('#');
    const auto color = hex ? engine::Color::Parse(value.get<std::string>()) : std::nullopt;
    if (!color) Fault("kind \"" + kind + "\" has a colour that is not #rrggbb: " + value.dump());
    return *color;
}

}  // namespace

EnemyKinds EnemyKinds::Parse(const std::string& text) {
    EnemyKinds table;
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        table.separator_ = json.at("separator").get<std::string>();
        table.fallback_ = json.at("fallback").get<std::string>();
        // Zero or a negative number becomes 1, so a caller can divide a floor number by the band.
        table.towerBand_ = std::max(1, json.at("towerBand").get<int>());
        for (const auto& [kind, variants] : json.at("kinds").items()) {
            std::vector<Palette> palettes;
            for (const auto& colours : variants) {
                // The count is checked before the indexing below, since reading past the end of a
                // const JSON array is undefined.
                if (colours.size() != 3) Fault("kind \"" + kind + "\" has a variant that is not body, accent, eyes");
                palettes.push_back({ColorOf(colours[0], kind), ColorOf(colours[1], kind), ColorOf(colours[2], kind)});
            }
            if (palettes.empty()) Fault("kind \"" + kind + "\" has no colour variant");
            table.kinds_.emplace_back(kind, std::move(palettes));
        }
        // Read after the kinds, because Has searches kinds_. The array's order is kept, and Find
        // takes the first mark that fits, so a more specific mark must stand before a more general
        // one.
        for (const auto& mark : json.at("marks")) {
            const auto kind = mark.at(1).get<std::string>();
            if (!table.Has(kind)) Fault("the mark " + mark.at(0).dump() + " names no kind of the table: " + kind);
            table.marks_.emplace_back(mark.at(0).get<std::string>(), kind);
        }
    } catch (const nlohmann::json::exception& error) {
        // Gives JSON errors the same form as the table's own faults. Those are plain runtime
        // errors, so they pass this handler and are not prefixed twice.
        Fault(error.what());
    }
    if (!table.Has(table.fallback_)) Fault("the fallback names no kind of the table: " + table.fallback_);
    return table;
}

const EnemyKinds& EnemyKinds::Shipped() {
    // If Parse throws, the static stays unset and the next call tries again.
    static const EnemyKinds table = Parse(engine::Resources::LoadText(kResource));
    return table;
}

const std::string* EnemyKinds::Find(std::string_view name) const {
    // With "-" as separator, "a-b-c" is cut at 3 and leaves "c" to search. An empty separator
    // needs its own case: rfind would find it at the name's end and leave nothing to search.
    const size_t cut = separator_.empty() ? std::string_view::npos : name.rfind(separator_);
    const std::string_view telling = cut == std::string_view::npos ? name : name.substr(cut + separator_.size());
    for (const auto& [mark, kind] : marks_)
        if (telling.find(mark) != std::string_view::npos) return &kind;
    return nullptr;
}

std::string EnemyKinds::Match(std::string_view name) const {
    const std::string* kind = Find(name);
    return kind ? *kind : std::string();
}

const std::string& EnemyKinds::KindOf(std::string_view name) const {
    const std::string* kind = Find(name);
    return kind ? *kind : fallback_;
}

// The variant wraps round: with 3 palettes, variant 7 gives 7 % 3, the palette at index 1.
const EnemyKinds::Palette& EnemyKinds::PaletteOf(const std::string& kind, size_t variant) const {
    for (const auto& [name, palettes] : kinds_)
        if (name == kind) return palettes[variant % palettes.size()];
    // An unknown kind is looked up again as the fallback, which Parse found in the table, so this
    // goes one call deep.
    return PaletteOf(fallback_, variant);
}

std::vector<std::string> EnemyKinds::Kinds() const {
    std::vector<std::string> kinds;
    for (const auto& entry : kinds_) kinds.push_back(entry.first);
    return kinds;
}

bool EnemyKinds::Has(const std::string& kind) const {
    return std::any_of(kinds_.begin(), kinds_.end(), [&](const auto& entry) { return entry.first == kind; });
}
