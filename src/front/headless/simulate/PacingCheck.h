#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "front/headless/simulate/PacingTargets.h"
#include "front/headless/simulate/Simulation.h"

// `xiuxian simulate --check`: plays the games the pacing targets name (each seed with daily
// restarts, the same seeds idle, and a long run without restarts) and names every target missed.
// Each judge is a function of played games alone, so the tests can feed it logs of their own.
class PacingCheck {
public:
    // Plays through `throughHours` of game time at most (the targets' hours when 0 or more);
    // targets that lie beyond are left unjudged, and the faults say so.
    PacingCheck(PacingTargets targets, Simulation::Options base, double throughHours = 0);

    // Every target missed, one line each; empty when the tables keep the pacing.
    std::vector<std::string> Run(const std::function<void(const std::string&, double)>& progress = {}) const;

    double hours() const { return hours_; }

    // The judges. `seed` names the game in the faults.
    static std::vector<std::string> Windows(const PacingTargets& targets, const std::string& seed,
                                            const ProgressLog& log, double playedHours);
    static std::vector<std::string> Gates(const std::string& seed, const ProgressLog& log, double graceHours);
    static std::vector<std::string> Bosses(const PacingTargets& targets, const std::string& seed,
                                           const ProgressLog& log, double playedHours);
    static std::vector<std::string> Tower(const PacingTargets& targets, const std::string& seed,
                                          const ProgressLog& log);
    static std::vector<std::string> Hoard(const PacingTargets& targets, const std::string& seed,
                                          const ProgressLog& log);
    // Each kind the best buy in at least the targets' game hours, or in one when they name none.
    static std::vector<std::string> Purchases(const PacingTargets& targets, const std::string& seed,
                                              const ProgressLog& log, const std::vector<std::string>& kinds);
    static std::vector<std::string> PurchaseRaises(const PacingTargets& targets, const std::string& seed,
                                                   const ProgressLog& log);
    static std::vector<std::string> RealmDays(const PacingTargets& targets, const std::string& seed,
                                              const ProgressLog& log, double playedHours);
    static std::vector<std::string> Refinings(const PacingTargets& targets, const std::string& seed,
                                              const ProgressLog& log, double playedHours);
    static std::vector<std::string> LateDays(const PacingTargets& targets, const std::string& seed,
                                             const ProgressLog& log, double playedHours);
    static std::vector<std::string> Quiet(const PacingTargets& targets, const std::string& seed, const ProgressLog& log,
                                          double playedHours);
    static std::vector<std::string> Idle(const PacingTargets& targets, const std::string& seed,
                                         const ProgressLog& spend, const ProgressLog& idle, double idleHours);
    // Every map the best place to fight for a while (when the targets say how long), and the maps
    // first fought in table order, once a whole run is played.
    static std::vector<std::string> Maps(const PacingTargets& targets, const std::string& seed, const ProgressLog& log);
    // Each world's first map the best place within the targets' hours of the world's gate opening.
    static std::vector<std::string> WorldGates(const PacingTargets& targets, const std::string& seed,
                                               const ProgressLog& log, double playedHours);
    static std::vector<std::string> Jumps(const PacingTargets& targets, const std::string& seed,
                                          const ProgressLog& log);
    static std::vector<std::string> Casual(const PacingTargets& targets, const std::string& seed,
                                           const ProgressLog& casual, double casualHours);
    static std::vector<std::string> Steady(const std::string& seed, const ProgressLog& log, double playedHours);

private:
    PacingTargets targets_;
    Simulation::Options base_;
    double hours_;
};
