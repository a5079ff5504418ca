/*
 * Fills the forecast labels from the cave that the cave panel holds, reading it again at each
 * Refresh.
 */
#include "game/panel/panel1/CaveOutlook.h"

#include <string>

namespace {

std::string Yield(int32_t level, int32_t acc) { return "lv" + std::to_string(level) + " 修为+" + std::to_string(acc); }

}  // namespace

void CaveOutlook::Refresh() {
    const CaveConfig* cave = panel->GetCaveConfig().get();
    // The panel has no cave until SetCaveConfig hands it one; until then the labels keep their
    // text.
    if (!cave) return;
    const bool top = cave->grade >= cave->maxgrade;
    // At the top level a fixed text stands in, so no yield is asked for beyond maxgrade.
    next_Txt->text = top ? "已达最高等级" : Yield(cave->grade + 1, cave->AccAt(cave->grade + 1));
    top_Txt->text = Yield(cave->maxgrade, cave->AccAt(cave->maxgrade));
    cost_Txt->text = "金币:" + std::to_string(cave->GoldToTop());
}
