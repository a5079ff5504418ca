#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Button.h"
#include "engine/Text.h"
#include "game/panel/panel3/AmountPanel.h"

// The amount panels that sell a table's item for gold, refining and the sect shop: the player types
// how many, sees the gold they cost (counted in 64 bits) and buys them into the bag.
// DanAmountPanel and SectShopAmountPanel derive from it and name their item, price and delivery.
class GoodsAmountPanel : public AmountPanel {
public:
    static inline const std::string GOLD_PREVIEW_TEXT = "需要金币:";

    // Set by the scene.
    engine::Text* gold_Txt = nullptr;
    engine::Button* buy_Btn = nullptr;

protected:
    // The item on sale: its name and the price of one.
    virtual const std::optional<std::string>& GoodsName() const = 0;
    virtual int32_t GoodsPrice() const = 0;
    // A limit the count must keep before the gold is looked at; shows its refusal and returns false
    // when the count breaks it. None by default.
    virtual bool CountAllowed(int32_t count) const;
    // Puts the bought items into the profile and the bag, before the gold is taken.
    virtual void Deliver(int32_t count) = 0;
    // What follows the payment; nothing by default.
    virtual void AfterPayment(int32_t count);

    engine::Button& ConfirmButton() override { return *buy_Btn; }
    // The total for a count above 0, else nothing.
    void ShowPreview(int32_t count) override;
    // The count's limit, then the gold for the total ("金币不足"); then delivery, payment and
    // "<name>+<count>".
    bool Confirm(int32_t count) override;

private:
    int64_t TotalOf(int32_t count) const { return int64_t{count} * GoodsPrice(); }
};
