/*
 * Switches between the bag's four lists. Each button calls ShowTab, which uses ListOf to find the
 * objects to hide and show, and thisType to remember the current tab.
 */
#include "game/panel/panel1/BagPanel.h"

#include <stdexcept>

void BagPanel::Awake() {
    equipment_Btn->AddListener([this] { ShowTab(BagType::Equipment); });
    skill_Btn->AddListener([this] { ShowTab(BagType::Skill); });
    prop_Btn->AddListener([this] { ShowTab(BagType::Prop); });
    dan_Btn->AddListener([this] { ShowTab(BagType::Dan); });
}

void BagPanel::FalsePanel(BagType bagType) { ListOf(bagType).SetActive(false); }

void BagPanel::ShowTab(BagType bagType) {
    // Hiding comes first, so pressing the current tab again still leaves its list shown.
    FalsePanel(thisType);
    ListOf(bagType).SetActive(true);
    thisType = bagType;
}

engine::GameObject& BagPanel::ListOf(BagType bagType) const {
    switch (bagType) {
        case BagType::Equipment: return equipmentPanel->gameObject();
        case BagType::Skill: return skillPanel->gameObject();
        case BagType::Prop: return propPanel->gameObject();
        case BagType::Dan: return danPanel->gameObject();
    }
    throw std::runtime_error("面板显示错误");
}
