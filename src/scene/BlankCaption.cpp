/*
 * Shows a caption while all watched texts are empty, checking again at each Update.
 */
#include "scene/BlankCaption.h"

#include <algorithm>
#include <utility>

void BlankCaption::Watch(engine::GameObject& caption, std::vector<const engine::Text*> results) {
    caption_ = &caption;
    results_ = std::move(results);
    Refresh();
}

void BlankCaption::Refresh() {
    if (!caption_) return;
    // With no results to watch, all_of is true and the caption shows.
    const bool blank =
        std::all_of(results_.begin(), results_.end(), [](const engine::Text* result) { return result->text.empty(); });
    if (caption_->activeSelf() != blank) caption_->SetActive(blank);
}
