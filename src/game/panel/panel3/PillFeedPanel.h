#pragma once
#include <cstdint>
#include <string>

#include "engine/Button.h"
#include "engine/Text.h"
#include "game/panel/panel3/AmountPanel.h"

// The pill-feeding panels' shared use: the player types how many pills of one kind to feed, sees
// what they yield, and the pills leave the pill list (and the bag) for experience or cultivation.
// RoleEpPanel and RoleCultivationPanel derive from it (through RolePillPanel), as does the
// spirit-feeding panel; each names its pill and yield in Feed() and applies the yield in Gain().
class PillFeedPanel : public AmountPanel {
public:
    static inline const std::string NONE_OWNED_MSG = "拥有数量为0";
    // The preview and success texts of the panels that feed experience, before the yield.
    static inline const std::string EP_PREVIEW_TEXT = "可获得经验:";
    static inline const std::string EP_GAINED_TEXT = "获得经验";

    // Set by the scene.
    engine::Text* get_Txt = nullptr;
    engine::Button* use_Btn = nullptr;

protected:
    // What a panel feeds: the pill's name in the pill list, what one pill yields, the preview's
    // text before the yield ("可获得经验:") and the success message's text before it ("获得经验").
    struct Feed {
        const std::string& pill;
        int64_t yieldPerPill;
        std::string previewText;
        std::string gainedText;
    };
    virtual const Feed& GetFeed() const = 0;
    // Gives the yield of the pills just taken to the record fed.
    virtual void Gain(int64_t amount) = 0;
    // After a use: writes the record into this panel again and shows the screen it came from.
    virtual void Return() = 0;

    engine::Button& ConfirmButton() override { return *use_Btn; }
    void ShowPreview(int32_t count) override;
    // Refuses without the pill ("拥有数量为0") or with too few ("数量不足"); else takes the pills,
    // gives their yield, returns and announces the gain.
    bool Confirm(int32_t count) override;

private:
    int64_t YieldOf(int32_t count) const { return static_cast<int64_t>(count) * GetFeed().yieldPerPill; }
};
