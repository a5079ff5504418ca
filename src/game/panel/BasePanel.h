#pragma once
#include "engine/Behaviour.h"
#include "game/panel/PanelType.h"

// The base of every screen the panel manager shows: a behaviour that names its PanelType and
// shows or hides itself. Show activates the panel's object and Hide deactivates it, unless a
// panel says otherwise. A panel that goes away takes itself off the panel manager's list.
class BasePanel : public engine::Behaviour {
public:
    virtual PanelType panelType() const = 0;
    // Activates (deactivates) the panel's object; a panel that does more overrides them, and one
    // that does only this writes nothing.
    virtual void Show();
    virtual void Hide();

    // Subclasses that override OnDestroy call this one too.
    void OnDestroy() override;
};
