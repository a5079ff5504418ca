/*
 * Creates the one registry on first use; removing an unknown name is an error.
 */
#include "game/manager/EventManager.h"

EventManager& EventManager::Instance() {
    static EventManager manager;
    return manager;
}

void EventManager::RemoveEvent(const std::string& name) {
    if (event_Dict.erase(name) == 0) throw std::runtime_error(name + "移除出错");
}
