/*
 * Supplies the pill, yield and texts that the shared feeding code reads.
 */
#include "game/panel/panel3/RoleCultivationPanel.h"

#include "game/tool/ConstValue.h"

const PillFeedPanel::Feed& RoleCultivationPanel::GetFeed() const {
    static const Feed feed{ConstValue::HUANGLONG_DAN, CUL_PER_PILL, "可获得修为:", "获得修为"};
    return feed;
}
