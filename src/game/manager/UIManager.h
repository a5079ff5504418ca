#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "game/panel/BasePanel.h"
#include "game/panel/PanelType.h"

class BattleStage;
class EndlessPanel;
class HomeCard;
class LevelPanel;

// The panel manager: shows one panel at a time by its type, finds panels for code that refreshes
// them, brings up the profile when the scene starts and saves it on every pause and resume.
// One object of the scene carries it; everything reaches it through Instance().
class UIManager : public engine::Behaviour {
public:
    // Null until the manager's object first becomes active, and again once it is destroyed.
    static UIManager* Instance() { return instance; }

    // Hides the panel shown now (the home card, before the first), then shows the panel of that type and returns it. When no panel
    // answers the type the current one is already hidden and the "为空" error follows.
    BasePanel& ShowPanel(PanelType type);
    // The panel of that type, shown or not; a std::runtime_error "<type>为空" when none answers.
    BasePanel& GetPanel(PanelType type);
    // The same, as the panel's own class (std::bad_cast when another class answers the type).
    template <class P>
    P& ShowPanel(PanelType type) {
        return dynamic_cast<P&>(ShowPanel(type));
    }
    template <class P>
    P& GetPanel(PanelType type) {
        return dynamic_cast<P&>(GetPanel(type));
    }
    // The same from the scene's panel manager, or null while there is none (a profile without a
    // scene): the profile's operations refresh the panels that show their records through it.
    template <class P>
    static P* Find(PanelType type) {
        return instance ? &instance->GetPanel<P>(type) : nullptr;
    }
    // The two battle panels share the battle area outside the panel stack: each of these hides
    // the other one and shows its own, and returns it. "<type>为空" when the scene gave none.
    LevelPanel& Show_LevelPanel();
    EndlessPanel& Show_EndlessPanel();
    // The panel shown through ShowPanel, or null.
    BasePanel* CurrentPanel() const { return panelStack.empty() ? nullptr : panelStack.back(); }
    // Takes a panel that goes away off the list (and off the stack).
    void ForgetPanel(const BasePanel& panel);

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // Every panel ShowPanel and GetPanel can reach, one per type; filled by the scene.
    std::vector<BasePanel*> panelList;
    // The map battle and the endless tower; set by the scene.
    LevelPanel* levelPanel = nullptr;
    EndlessPanel* endlessPanel = nullptr;
    // The stage behind them, which also shows boss fights; set by the scene.
    BattleStage* battleStage = nullptr;
    // The character's card the panel area shows until the first panel opens; set by the scene.
    HomeCard* homeCard = nullptr;

private:
    static inline UIManager* instance = nullptr;
    // The panel now shown; never more than one entry.
    std::vector<BasePanel*> panelStack;
};
