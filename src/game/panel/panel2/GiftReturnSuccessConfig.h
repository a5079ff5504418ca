#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/panel/panel2/Custom.h"
#include "game/panel/panel2/GiftConfig.h"

// The body of a successful redemption, as the gift service sends it. The gift panel credits
// `content_obj`, in order; the other fields are the service's own and unused here.
struct GiftReturnSuccessConfig {
    std::optional<std::string> activity_id;
    std::optional<std::string> content;
    std::vector<GiftConfig> content_obj;
    std::optional<std::string> nonce_str;
    std::optional<std::string> sign;
    int64_t timestamp = 0;
    bool success = false;
    int64_t error = 0;
    std::optional<std::string> c_sign;
    std::shared_ptr<Custom> custom;

    template <class Visit, class Self>
    static void Fields(Visit& visit, Self& self) {
        visit("activity_id", self.activity_id);
        visit("content", self.content);
        visit("content_obj", self.content_obj);
        visit("nonce_str", self.nonce_str);
        visit("sign", self.sign);
        visit("timestamp", self.timestamp);
        visit("success", self.success);
        visit("error", self.error);
        visit("c_sign", self.c_sign);
        visit("custom", self.custom);
    }
};
