/*
 * Lists a finished, detached panel with the panel manager, then hands ownership of the object to
 * the panel area.
 */
#include "scene/ScreenContext.h"

#include <stdexcept>

#include "game/panel/BasePanel.h"
#include "scene/PanelReveal.h"
#include "scene/Theme.h"

engine::GameObject& ScreenContext::AddPanel(std::unique_ptr<engine::GameObject> panelObject) const {
    // Fetched before the move; a missing panel throws before anything is listed.
    auto* panel = panelObject->GetComponent<BasePanel>();
    if (!panel) throw std::logic_error("AddPanel: " + panelObject->name() + " carries no panel");
    panelObject->AddComponent<PanelReveal>().Play(Theme::kPanelRevealSeconds, Theme::kPanelRevealRise);
    panelObject->SetActive(false);
    uiManager.panelList.push_back(panel);
    return panelArea.AddChild(std::move(panelObject));
}
