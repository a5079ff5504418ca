#include "game/manager/UIManager.h"

#include <algorithm>
#include <stdexcept>

#include "game/config/UserConfig.h"
#include "game/panel/panel2/GiftPanel.h"
#include "game/panel/panel1/EndlessPanel.h"
#include "game/panel/panel1/HomeCard.h"
#include "game/panel/panel1/LevelPanel.h"

BasePanel& UIManager::ShowPanel(PanelType type) {
    if (homeCard) homeCard->gameObject().SetActive(false);
    if (!panelStack.empty()) {
        BasePanel* shown = panelStack.back();
        panelStack.pop_back();
        shown->Hide();
    }
    // The lookup follows the hiding, so a type without a panel throws with the stack empty and
    // CurrentPanel() null.
    BasePanel& panel = GetPanel(type);
    panelStack.push_back(&panel);
    panel.Show();
    return panel;
}

BasePanel& UIManager::GetPanel(PanelType type) {
    const auto found = std::find_if(panelList.begin(), panelList.end(),
                                    [type](const BasePanel* panel) { return panel->panelType() == type; });
    if (found == panelList.end()) throw std::runtime_error(DisplayName(type) + "为空");
    return **found;
}

namespace {

template <class Panel>
Panel& Present(Panel* panel, PanelType type) {
    if (!panel) throw std::runtime_error(DisplayName(type) + "为空");
    return *panel;
}

}  // namespace

LevelPanel& UIManager::Show_LevelPanel() {
    LevelPanel& shown = Present(levelPanel, PanelType::Level);
    // Both panels are checked before either changes, so a missing one throws with the display as
    // it was.
    Present(endlessPanel, PanelType::Endless).Hide();
    shown.Show();
    return shown;
}

EndlessPanel& UIManager::Show_EndlessPanel() {
    EndlessPanel& shown = Present(endlessPanel, PanelType::Endless);
    Present(levelPanel, PanelType::Level).Hide();
    shown.Show();
    return shown;
}

void UIManager::ForgetPanel(const BasePanel& panel) {
    std::erase(panelList, &panel);
    std::erase(panelStack, &panel);
    // Clearing the field makes a later Show_ call throw from Present instead of using a destroyed
    // panel.
    if (levelPanel == &panel) levelPanel = nullptr;
    if (endlessPanel == &panel) endlessPanel = nullptr;
}

void UIManager::Awake() { instance = this; }

// The scene starts: the profile comes up, from the save file or as a new game, and hands the
// bag and the spirit list their lists.
void UIManager::Start() {
    UserConfig::Instance().InitBag();
    // A gift code whose answer was lost in an earlier run is asked about once the game is up.
    StartRoutine(GiftPanel::AskAboutUnanswered());
}

void UIManager::OnApplicationPause(bool /*paused*/) { UserConfig::Instance().Save(); }

void UIManager::OnDestroy() {
    // If another manager has since taken over instance, it stays registered.
    if (instance == this) instance = nullptr;
}
