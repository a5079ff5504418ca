#pragma once
#include <optional>
#include <string>

// The service's details of a refused redemption (reference record), for its developers; the game
// shows none of it.
struct ErrorInfo {
    std::optional<std::string> dev_message;
    std::optional<std::string> hint;

    template <class Visit, class Self>
    static void Fields(Visit& visit, Self& self) {
        visit("dev_message", self.dev_message);
        visit("hint", self.hint);
    }
};
