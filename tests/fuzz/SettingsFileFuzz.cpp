// Fuzz target for the settings files: any bytes are merged as a layer or refused with a
// runtime_error that changes nothing, never a crash or a stack overflow; every setting the game
// reads then gives a value of its kind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "engine/Debug.h"
#include "engine/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Debug::SetConsoleLevel(3);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Settings::Clear();
    engine::Settings::Set("gift_service_url", "https://gift.example/api");
    try {
        engine::Settings::Merge(text, "settings file fuzz.json");
    } catch (const std::runtime_error&) {
        if (engine::Settings::GetString("gift_service_url") != "https://gift.example/api") std::abort();
    }
    for (const char* key : {"date_server_url", "gift_service_url", "client_id", "gift_nonce", "advert_media_id"})
        engine::Settings::GetString(key, "fallback");
    for (const char* key : {"autosave_seconds", "advert_video_seconds"}) {
        const int64_t value = engine::Settings::GetInt(key, 60, 0, 86400);
        if (value < 0 || value > 86400) std::abort();
    }
    return 0;
}
