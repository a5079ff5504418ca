#pragma once
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "game/manager/ActionEvent.h"
#include "game/manager/IEvent.h"

// A process-wide registry of named events with none to three arguments: code registers handlers
// under a name and raises the event by name. A name holds one event of one kind of arguments.
// Offered to every part of the game; nothing is saved.
class EventManager {
public:
    static EventManager& Instance();

    bool IsContain(const std::string& name) const { return event_Dict.contains(name); }

    // Adds the handler to the name's event, or makes the event. A name holding an event of other
    // arguments raises "<name>事件注册失败" and stays as it was. The arguments are named
    // explicitly when there are any: RegisterEvent<int>("x", handler).
    template <class... Args>
    void RegisterEvent(const std::string& name, std::type_identity_t<std::function<void(Args...)>> action) {
        const auto found = event_Dict.find(name);
        if (found == event_Dict.end()) {
            event_Dict.emplace(name, std::make_unique<ActionEvent<Args...>>(std::move(action)));
            return;
        }
        auto* event = dynamic_cast<ActionEvent<Args...>*>(found->second.get());
        if (!event) throw std::runtime_error(name + "事件注册失败");
        event->RegisterEvent(std::move(action));
    }

    // Calls the name's handlers in order. "<name>执行事件出错" when the name holds no event,
    // "<name>出错" when its event takes other arguments; a handler's error passes to the caller.
    template <class... Args>
    void TriggerEvent(const std::string& name, Args... args) const {
        const auto found = event_Dict.find(name);
        if (found == event_Dict.end()) throw std::runtime_error(name + "执行事件出错");
        const auto* event = dynamic_cast<const ActionEvent<Args...>*>(found->second.get());
        if (!event) throw std::runtime_error(name + "出错");
        event->TriggerEvent(std::move(args)...);
    }

    // Forgets the name's event and all its handlers; "<name>移除出错" when it holds none.
    void RemoveEvent(const std::string& name);

private:
    EventManager() = default;

    std::map<std::string, std::unique_ptr<IEvent>> event_Dict;
};
