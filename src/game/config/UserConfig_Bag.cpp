// The profile's start-up hand-over of its item lists to the screens that list them: the bag's
// four lists (weapons, techniques, props, pills, in that order) and then the spirit list.
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "game/config/UserConfig.h"
#include "game/interfance/INeed.h"
#include "game/manager/UIManager.h"

namespace {

// The registered panel of that type, or null while the game has none.
BasePanel* RegisteredPanel(const UIManager& ui, PanelType type) {
    for (BasePanel* panel : ui.panelList)
        if (panel->panelType() == type) return panel;
    return nullptr;
}

// Gives `list` to every component at or under `object` that takes a list of that kind.
template <class T>
void HandList(const engine::GameObject& object, const std::vector<std::shared_ptr<T>>& list) {
    using Taker = INeed<const std::vector<std::shared_ptr<T>>&>;
    for (const auto& component : object.components())
        if (auto* taker = dynamic_cast<Taker*>(component.get())) taker->Init(list);
    for (const auto& child : object.children()) HandList(*child, list);
}

}  // namespace

void UserConfig::InitBag() {
    const UIManager* ui = UIManager::Instance();
    if (ui == nullptr) return;
    if (const BasePanel* bag = RegisteredPanel(*ui, PanelType::Bag)) {
        HandList(bag->gameObject(), userinfo->equipment_list);
        HandList(bag->gameObject(), userinfo->skill_List);
        HandList(bag->gameObject(), userinfo->prop_list);
        HandList(bag->gameObject(), userinfo->dan_List);
    }
    if (const BasePanel* spirits = RegisteredPanel(*ui, PanelType::Spirit))
        HandList(spirits->gameObject(), userinfo->spirit_List);
}
