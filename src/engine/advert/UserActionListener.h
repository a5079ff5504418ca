#pragma once
#include <string>

namespace engine {

// Hears whether a report of user actions reached the advert service; called on the SDK's thread.
class UserActionListener {
public:
    virtual ~UserActionListener() = default;

    virtual void OnSuccess() = 0;
    virtual void OnError(int code, std::string message) = 0;
};

}  // namespace engine
