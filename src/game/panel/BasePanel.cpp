/*
 * Shows and hides a panel by activation, and reports its destruction while a manager exists.
 */
#include "game/panel/BasePanel.h"

#include "engine/GameObject.h"
#include "game/manager/UIManager.h"

void BasePanel::Show() { gameObject().SetActive(true); }

void BasePanel::Hide() { gameObject().SetActive(false); }

void BasePanel::OnDestroy() {
    if (UIManager* manager = UIManager::Instance()) manager->ForgetPanel(*this);
}
