/*
 * Compares rows of the pacing tables with one another and tells each finding through the caller's
 * report function, as a record index, a field name and a message. The map and odds comparisons
 * sort indices rather than rows, so the index reported is still the row's place in its table. The
 * odds texts are checked by building the expected text from the shares and comparing it whole.
 * Nothing is kept between calls.
 */
#include "game/tool/tablecheck/PacingRules.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace {

// Indexed by the threshold's position from 0, so a row may have at most ten thresholds.
const char* const kThresholdKeys[] = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};

// The cast comes before the addition, so two large bounds cannot overflow int32_t; 3 and 4 give
// 3.5.
double Middle(int32_t low, int32_t high) { return (static_cast<double>(low) + high) / 2; }

std::string NameOf(const MapConfig& map) { return map.name ? "\"" + *map.name + "\"" : "null"; }

}  // namespace

// Maps are compared by the middle of their enemies' life, whatever their world: a map's middle
// experience and gold are at least those of every map whose enemies have less life.
void PacingRules::CheckMapPay(const std::vector<MapConfig>& maps, const Report& report) {
    std::vector<size_t> byLife(maps.size());
    std::iota(byLife.begin(), byLife.end(), size_t{0});
    // Stable, so maps with equal middle life stay in table order.
    std::stable_sort(byLife.begin(), byLife.end(), [&](size_t a, size_t b) {
        return Middle(maps[a].minhp, maps[a].maxhp) < Middle(maps[b].minhp, maps[b].maxhp);
    });
    // Member pointers let one loop check both kinds of pay.
    const struct {
        const char* what;
        int32_t MapConfig::*low;
        int32_t MapConfig::*high;
    } pays[] = {{"experience", &MapConfig::minep, &MapConfig::maxep},
                {"gold", &MapConfig::mingold, &MapConfig::maxgold}};
    for (const auto& pay : pays) {
        std::optional<size_t> best;  // the weaker-enemy map that pays the most so far
        // With middle lives 100, 200, 300 and middle pays 10, 50, 30, the third map is reported
        // against the second, which stays the best.
        for (size_t i : byLife) {
            const MapConfig& map = maps[i];
            // Both comparisons are strict: equal pay passes, and maps with equal life are not held
            // against each other.
            if (best && Middle(map.*pay.low, map.*pay.high) < Middle(maps[*best].*pay.low, maps[*best].*pay.high) &&
                Middle(map.minhp, map.maxhp) > Middle(maps[*best].minhp, maps[*best].maxhp))
                report(i, pay.low == &MapConfig::minep ? "minep" : "mingold",
                       std::string("pays less ") + pay.what + " a kill than " + NameOf(maps[*best]) +
                           ", whose enemies have less life");
            if (!best || Middle(map.*pay.low, map.*pay.high) >= Middle(maps[*best].*pay.low, maps[*best].*pay.high))
                best = i;
        }
    }
}

// Rising a level, no threshold rises: every class draws at least as often as before counted
// together with the classes above it.
void PacingRules::CheckOddsRise(const std::vector<std::vector<int32_t>>& thresholds, const std::vector<int32_t>& grades,
                                const Report& report) {
    std::vector<size_t> byGrade(grades.size());
    std::iota(byGrade.begin(), byGrade.end(), size_t{0});
    std::stable_sort(byGrade.begin(), byGrade.end(), [&](size_t a, size_t b) { return grades[a] < grades[b]; });
    for (size_t n = 1; n < byGrade.size(); ++n) {
        const size_t below = byGrade[n - 1], row = byGrade[n];
        // Two rows of the same shop level are no rise, so they are not compared.
        if (grades[row] == grades[below]) continue;
        for (size_t k = 0; k < thresholds[row].size() && k < thresholds[below].size(); ++k) {
            // A threshold falling from 8000 to 7500 leaves 500 more rolls to the later classes;
            // one rising to 8500 takes 500 from them and is reported.
            if (thresholds[row][k] > thresholds[below][k]) {
                report(row, kThresholdKeys[k],
                       "worse odds than at shop level " + std::to_string(grades[below]) + ": " +
                           std::to_string(thresholds[row][k]) + " above " + std::to_string(thresholds[below][k]));
                // One fault a row is enough; the first raised threshold stands for the rest.
                break;
            }
        }
    }
}

std::string PacingRules::OddsText(const std::vector<double>& shares,
                                  const std::function<std::string(size_t)>& className) {
    std::string text;
    for (size_t k = 0; k < shares.size(); ++k) {
        char percent[32];
        std::snprintf(percent, sizeof percent, "%.2f%%", shares[k] * 100);
        // Shares 0.75 and 0.25 of classes A and B give "A:75.00%+B:25.00%".
        text += (k ? "+" : "") + className(k) + ":" + percent;
    }
    return text;
}

void PacingRules::CheckOddsTexts(const std::vector<std::vector<double>>& shares,
                                 const std::vector<std::optional<std::string>>& texts,
                                 const std::function<std::string(size_t)>& className, const Report& report) {
    // `texts` needs an entry for each row of `shares`, in the same order.
    for (size_t i = 0; i < shares.size(); ++i) {
        const std::string expected = OddsText(shares[i], className);
        // A missing text equals no string, so it is reported too.
        if (texts[i] != expected)
            report(i, "introduce", "the text does not match the thresholds, which give \"" + expected + "\"");
    }
}
