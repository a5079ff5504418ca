/*
 * Reads the pacing targets from a JSON file into a PacingTargets value. Load opens the file,
 * parses it and copies the fields one by one; a missing required key or a wrong type throws, and
 * the error is passed on with the file's name in front. Optional keys that are absent leave their
 * field empty or false, which switches off the matching check in PacingCheck.
 */
#include "front/headless/simulate/PacingTargets.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

PacingTargets PacingTargets::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    // Thrown before the try block, so this message is not wrapped a second time.
    if (!in) throw std::runtime_error("cannot read the pacing targets " + file.string());
    try {
        const nlohmann::json json = nlohmann::json::parse(in);
        PacingTargets targets;
        targets.policy = json.at("policy").get<std::string>();
        targets.days = json.at("days").get<bool>();
        targets.hours = json.at("hours").get<double>();
        targets.seeds = json.at("seeds").get<std::vector<uint64_t>>();
        // The key is the milestone's own text, which Milestone::Parse turns into something that
        // can be looked up in a log.
        for (const auto& [name, window] : json.at("milestones").items()) {
            const auto bounds = window.get<std::vector<double>>();
            // Equal bounds are accepted and ask for one exact hour; [30, 20] is refused. The size
            // is tested first, so the bounds are there to be read.
            if (bounds.size() != 2 || bounds[0] > bounds[1])
                throw std::invalid_argument(name + ": a window is [from, to] in game hours");
            targets.windows.push_back({Milestone::Parse(name), bounds[0], bounds[1]});
        }
        targets.mostBossesInAnHour = json.at("most_bosses_in_an_hour").get<int32_t>();
        targets.mostFloorsInAnHour = json.at("most_floors_in_an_hour").get<int32_t>();
        targets.mostHoursOfIncomeHeld = json.at("most_hours_of_income_held").get<double>();
        targets.longestQuietShare = json.at("longest_quiet_share").get<double>();
        // A pair, level first and then the factor; `at` throws if either is missing. The casual
        // target below has the same shape, with hours second.
        const auto& idle = json.at("idle_slowdown_to_level");
        targets.idleLevel = idle.at(0).get<int32_t>();
        targets.idleSlowdown = idle.at(1).get<double>();
        targets.steadyHours = json.at("steady_hours").get<double>();
        const auto& casual = json.at("casual_level_within_hours");
        targets.casualLevel = casual.at(0).get<int32_t>();
        targets.casualHours = casual.at(1).get<double>();
        // Tested first because `at` throws on a missing key, while here a missing key just means
        // that the rule is not judged.
        if (json.contains("least_hours_on_each_map"))
            targets.leastHoursOnEachMap = json.at("least_hours_on_each_map").get<double>();
        targets.mostAttackGrowthInHalfAnHour = json.at("most_attack_growth_in_half_an_hour").get<double>();
        if (json.contains("most_attack_growth_in_one_purchase"))
            targets.mostAttackGrowthInOnePurchase = json.at("most_attack_growth_in_one_purchase").get<double>();
        if (json.contains("least_hours_buying_each_kind"))
            targets.leastHoursBuyingEachKind = json.at("least_hours_buying_each_kind").get<int32_t>();
        targets.realmRisesWithinEveryDay = json.value("realm_rises_within_every_day", false);
        if (json.contains("least_refinings_used_each_day"))
            targets.leastRefiningsUsedEachDay = json.at("least_refinings_used_each_day").get<int32_t>();
        if (json.contains("first_map_of_a_world_within_hours"))
            targets.firstMapOfAWorldWithinHours = json.at("first_map_of_a_world_within_hours").get<double>();
        if (json.contains("something_improves_every_day_from_level"))
            targets.dailyGainFromLevel = json.at("something_improves_every_day_from_level").get<int32_t>();
        return targets;
    } catch (const std::exception& error) {
        // Gives parsing, type and window errors one exception type, so a caller has a single kind
        // to catch for bad content.
        throw std::runtime_error("the pacing targets " + file.string() + ": " + error.what());
    }
}
