#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/config/ShopConfig.h"

// The gacha's odds: the row of the odds table that belongs to a shop level, the rolls each class
// takes and the class a roll falls into. The shop entries draw with it, the table check and the
// simulator weigh its shares; the probability panel shows a row's text.
class ShopOdds {
public:
    ShopOdds() = delete;

    // The rolls a class takes: from `from` (the highest threshold before it, 0 for the first) up
    // to `to`, excluded; none when its own threshold is not above `from`.
    struct Band {
        int32_t from = 0;
        int32_t to = 0;
        int32_t Width() const { return to - from; }
    };

    // Rolls are drawn from 0 to ROLL_RANGE - 1; thresholds are in the same units.
    static constexpr int32_t ROLL_RANGE = 10000;
    static inline const std::string PROBABILITY_ERROR = "概率错误";

    // The first row of the level, or null when the table has none.
    template <class Row>
    static const Row* RowOfLevel(const std::vector<Row>& rows, int32_t grade) {
        const auto found =
            std::find_if(rows.begin(), rows.end(), [grade](const Row& row) { return row.grade == grade; });
        return found != rows.end() ? &*found : nullptr;
    }

    template <size_t N>
    static std::array<Band, N> Bands(const std::array<int32_t, N>& thresholds) {
        std::array<Band, N> bands{};
        int32_t below = 0;
        for (size_t k = 0; k < N; ++k) {
            bands[k] = {below, std::max(below, thresholds[k])};
            below = bands[k].to;
        }
        return bands;
    }

    // The share of rolls each class of a row takes, 0 to 1.
    template <size_t N>
    static std::array<double, N> Shares(const std::array<int32_t, N>& thresholds) {
        std::array<double, N> shares{};
        const auto bands = Bands(thresholds);
        for (size_t k = 0; k < N; ++k) shares[k] = bands[k].Width() / static_cast<double>(ROLL_RANGE);
        return shares;
    }
    template <class Row>
    static auto Shares(const Row& row) {
        return Shares(row.Thresholds());
    }

    // The first class whose band ends above the roll `a`; a roll at a threshold belongs to the
    // next class. A roll above every threshold is a fault of the table: "概率错误".
    template <size_t N>
    static int32_t Classify(int32_t a, const std::array<int32_t, N>& thresholds) {
        const auto bands = Bands(thresholds);
        for (size_t k = 0; k < N; ++k)
            if (a < bands[k].to) return static_cast<int32_t>(k);
        throw std::runtime_error(PROBABILITY_ERROR);
    }

    // The odds text of the shop's kind at its level, or nothing for a kind or level without a row.
    static std::optional<std::string> Introduce(const ShopConfig& shop);
};
