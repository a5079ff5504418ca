/*
 * Turns whatever the call throws into a logged line and a returned text, so the caller sees a
 * value instead of an exception.
 */
#include "engine/Guarded.h"

#include <exception>

#include "engine/Debug.h"

namespace engine {

std::optional<std::string> Guarded(const std::function<void()>& call) {
    try {
        call();
        return std::nullopt;
    } catch (const std::exception& error) {
        Debug::LogError(error.what());
        return std::string(error.what());
    } catch (...) {
        Debug::LogError("unknown exception");
        return std::string("unknown exception");
    }
}

}  // namespace engine
