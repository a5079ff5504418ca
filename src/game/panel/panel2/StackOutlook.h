#pragma once
#include <functional>

#include "engine/Text.h"
#include "game/config/ItemStack.h"
#include "game/panel/Outlook.h"

// What a pill or a prop of the bag is good for, under its detail's own lines: where it is spent,
// what one more costs and the sect level that asks (its table row, against the sect's level), and
// for a pill the refinings left today. The scene puts one on the pill and the prop detail panels.
class StackOutlook : public Outlook {
public:
    // Where more of it comes from: the sect's refining (the pill table) or its shop (the prop table).
    enum class Source { Refining, Shop };

    void Refresh() override;

    // Set by the scene: the stack the detail shows (null before the first), where more comes from,
    // and the labels; left_Txt only where the stack is refined.
    std::function<const ItemStack*()> shown;
    Source source = Source::Refining;
    engine::Text* use_Txt = nullptr;
    engine::Text* price_Txt = nullptr;
    engine::Text* needs_Txt = nullptr;
    engine::Text* left_Txt = nullptr;
};
