#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "game/manager/IEvent.h"

// One named event of the event registry: the handlers taking Args (none to three), called in the
// order they were registered. EventManager creates and raises them.
template <class... Args>
requires(sizeof...(Args) <= 3) class ActionEvent : public IEvent {
public:
    using Handler = std::function<void(Args...)>;

    explicit ActionEvent(Handler first) { RegisterEvent(std::move(first)); }

    // Adds a handler after those already held; an empty one adds nothing.
    void RegisterEvent(Handler handler) {
        if (handler) action.push_back(std::move(handler));
    }

    // Calls every handler held when the call began, in order; an error of one stops the rest.
    void TriggerEvent(Args... args) const {
        const std::vector<Handler> handlers = action;
        for (const Handler& handler : handlers) handler(args...);
    }

    std::vector<Handler> action;
};
