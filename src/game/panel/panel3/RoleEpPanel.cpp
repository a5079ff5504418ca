/*
 * Names the pill and yield for experience, reusing the texts shared by experience-feeding panels.
 */
#include "game/panel/panel3/RoleEpPanel.h"

#include "game/rules/PillYield.h"
#include "game/tool/ConstValue.h"

const PillFeedPanel::Feed& RoleEpPanel::GetFeed() const {
    static const Feed feed{ConstValue::ZHENYUAN_DAN, PillYield::ROLE_EP, EP_PREVIEW_TEXT, EP_GAINED_TEXT};
    return feed;
}
