#include "game/guide/DotView.h"

#include <algorithm>

#include "game/config/UserConfig.h"
#include "game/guide/DotRules.h"

void DotView::AddDot(const std::string& path, engine::GameObject& dot) {
    const auto rules = DotRules::All();
    lights_.resize(rules.size());
    for (size_t rule = 0; rule < rules.size(); ++rule)
        if (std::find(rules[rule].buttons.begin(), rules[rule].buttons.end(), path) != rules[rule].buttons.end())
            lights_[rule].push_back(dots_.size());
    dots_.push_back(&dot);
}

void DotView::Refresh() {
    UserConfig& profile = UserConfig::Instance();
    lit_.assign(dots_.size(), false);
    const auto rules = DotRules::All();
    for (size_t rule = 0; rule < rules.size(); ++rule)
        if (rules[rule].holds(profile))
            for (const size_t dot : lights_[rule]) lit_[dot] = true;
    for (size_t dot = 0; dot < dots_.size(); ++dot)
        if (dots_[dot]->activeSelf() != lit_[dot]) dots_[dot]->SetActive(lit_[dot]);
}
