#pragma once

// The common base of the events the event registry stores, whatever their arguments.
class IEvent {
public:
    virtual ~IEvent() = default;
};
