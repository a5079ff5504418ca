#pragma once
#include "engine/Text.h"
#include "game/prefab/BagEntry.h"
#include "game/tool/ItemTexts.h"

// The entry of a stack the bag counts, a kind of pill or a prop: its name and how many are held.
// DanPrefab and PropPrefab are its two kinds.
template <class Record>
class StackEntry : public BagEntry<Record> {
public:
    // Set by the template.
    engine::Text* amount_Txt = nullptr;

protected:
    void Draw(const Record& record) override { amount_Txt->text = ItemTexts::Amount(record.amount); }
};
