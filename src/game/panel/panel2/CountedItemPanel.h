#pragma once
#include <memory>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/manager/UIManager.h"
#include "game/panel/BasePanel.h"
#include "game/panel/panel1/BagPanel.h"
#include "game/tool/ItemTexts.h"

// The detail of an item of the bag that is only counted, a prop or a pill: its name, how many
// are held and what it is for, and the way back to the bag showing the item's list (BagList, a
// list of the bag). PropAttributePanel and DanAttributePanel are it; an entry of the list opens it.
template <class Record, PanelType kType, auto BagList>
class CountedItemPanel : public BasePanel {
public:
    PanelType panelType() const override { return kType; }

    void Awake() override {
        cancel_Btn->AddListener([] { (UIManager::Instance()->ShowPanel<BagPanel>(PanelType::Bag).*BagList)->Show(); });
    }

    // Set by the scene.
    engine::Text* name_Txt = nullptr;
    engine::Text* amount_Txt = nullptr;
    engine::Text* introduce_Txt = nullptr;
    engine::Button* cancel_Btn = nullptr;

    // The stack on show, null before the first.
    const Record* Shown() const { return record.get(); }

protected:
    // Keeps the profile's record itself and fills every label from it.
    void Fill(std::shared_ptr<Record> item) {
        record = std::move(item);
        name_Txt->text = record->name.value_or("");
        amount_Txt->text = ItemTexts::Amount(record->amount);
        introduce_Txt->text = record->introduce.value_or("");
    }

    std::shared_ptr<Record> record;
};
