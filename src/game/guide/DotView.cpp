#include "game/guide/DotView.h"

#include <algorithm>
#include <set>

#include "game/config/UserConfig.h"
#include "game/guide/DotRules.h"

void DotView::Refresh() {
    UserConfig& profile = UserConfig::Instance();
    std::set<std::string> lit;
    for (const DotRules::Rule& rule : DotRules::All())
        if (rule.holds(profile)) lit.insert(rule.buttons.begin(), rule.buttons.end());
    for (auto& [path, dot] : dots_) {
        const bool on = lit.count(path) > 0;
        if (dot->activeSelf() != on) dot->SetActive(on);
    }
}
