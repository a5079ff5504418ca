/*
 * Describes the feed in one static record, since callers receive a reference.
 */
#include "game/panel/panel3/RoleEpPanel.h"

#include "game/tool/ConstValue.h"

const PillFeedPanel::Feed& RoleEpPanel::GetFeed() const {
    static const Feed feed{ConstValue::ZHENYUAN_DAN, EP_PER_PILL, EP_PREVIEW_TEXT, EP_GAINED_TEXT};
    return feed;
}
