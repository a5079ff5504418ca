#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/panel/panel2/ErrorInfo.h"

// The body of a refused or failed redemption, as the gift service sends it; the gift panel
// shows its `message` to the player.
struct GiftReturnErrorConfig {
    int64_t error = 0;
    std::optional<std::string> message;
    std::shared_ptr<ErrorInfo> info;

    template <class Visit, class Self>
    static void Fields(Visit& visit, Self& self) {
        visit("error", self.error);
        visit("message", self.message);
        visit("info", self.info);
    }
};
