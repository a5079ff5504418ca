/*
 * Gives the shared feeding flow its pill, yield and texts, built once and returned by reference.
 */
#include "game/panel/panel3/RoleCultivationPanel.h"

#include "game/rules/PillYield.h"
#include "game/tool/ConstValue.h"

const PillFeedPanel::Feed& RoleCultivationPanel::GetFeed() const {
    static const Feed feed{ConstValue::HUANGLONG_DAN, PillYield::CULTIVATION, "可获得修为:", "获得修为"};
    return feed;
}
