/*
 * Works out all dots afresh on each refresh: every rule that holds marks its dots as lit, and only
 * then are the objects switched. Gathering first lets several rules share a dot without a later
 * one that fails putting it out.
 */
#include "game/guide/DotView.h"

#include <algorithm>
#include <span>
#include <vector>

#include "game/config/UserConfig.h"
#include "game/guide/DotRules.h"

void DotView::Refresh() {
    if (lights_.empty()) FindLights();
    UserConfig& profile = UserConfig::Instance();
    std::vector<bool> lit(dots_.size());
    const std::span<const DotRules::Rule> rules = DotRules::All();
    for (size_t rule = 0; rule < rules.size(); ++rule)
        if (rules[rule].holds(profile))
            for (const size_t dot : lights_[rule]) lit[dot] = true;
    for (size_t i = 0; i < dots_.size(); ++i)
        if (dots_[i].second->activeSelf() != lit[i]) dots_[i].second->SetActive(lit[i]);
}

void DotView::FindLights() {
    for (const DotRules::Rule& rule : DotRules::All()) {
        // Added even when no dot matches, so that lights_ keeps the same indices as the rules.
        std::vector<size_t>& dots = lights_.emplace_back();
        for (size_t i = 0; i < dots_.size(); ++i)
            if (std::find(rule.buttons.begin(), rule.buttons.end(), dots_[i].first) != rule.buttons.end())
                dots.push_back(i);
    }
}
