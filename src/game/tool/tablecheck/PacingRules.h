#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/config/MapConfig.h"
#include "game/config/ProbabilityRow.h"
#include "game/tool/ShopOdds.h"

// The rules across rows that keep the game's pacing sound: a map with tougher enemies pays at
// least the experience and gold of one with weaker enemies, a shop's odds never worsen as it
// rises, and an odds row's text shows the shares its thresholds give. ProgressionCheck and
// EconomyCheck run them and report what they find through `report`.
class PacingRules {
public:
    PacingRules() = delete;

    using Report =
        std::function<void(std::optional<size_t> record, const std::string& key, const std::string& message)>;

    static void CheckMapPay(const std::vector<MapConfig>& maps, const Report& report);

    // `rows` of one odds table; `className(k)` names class k as the texts do.
    template <class Row>
    static void CheckOdds(const std::vector<Row>& rows, const std::function<std::string(size_t)>& className,
                          const Report& report) {
        std::vector<std::vector<int32_t>> thresholds;
        std::vector<std::vector<double>> shares;
        std::vector<int32_t> grades;
        std::vector<std::optional<std::string>> texts;
        for (const Row& row : rows) {
            const auto t = row.Thresholds();
            const auto s = ShopOdds::Shares(row);
            thresholds.emplace_back(t.begin(), t.end());
            shares.emplace_back(s.begin(), s.end());
            grades.push_back(row.grade);
            texts.push_back(row.introduce);
        }
        CheckOddsRise(thresholds, grades, report);
        CheckOddsTexts(shares, texts, className, report);
    }

    // The text of a row's shares: "name:share%" for each class, joined by '+'.
    static std::string OddsText(const std::vector<double>& shares, const std::function<std::string(size_t)>& className);

private:
    static void CheckOddsRise(const std::vector<std::vector<int32_t>>& thresholds, const std::vector<int32_t>& grades,
                              const Report& report);
    static void CheckOddsTexts(const std::vector<std::vector<double>>& shares,
                               const std::vector<std::optional<std::string>>& texts,
                               const std::function<std::string(size_t)>& className, const Report& report);
};
