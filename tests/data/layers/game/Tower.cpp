/*
 * Forwards both of its functions to Panel, keeping no state.
 */
#include "game/Tower.h"
#include "panel/Panel.h"

void Open() { Panel::Show(Panel::instance); }
int Floors() { return Panel::FLOORS; }
