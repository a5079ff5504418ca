#include "game/panel/BasePanel.h"

#include "game/manager/UIManager.h"

void BasePanel::OnDestroy() {
    if (UIManager* manager = UIManager::Instance()) manager->ForgetPanel(*this);
}
