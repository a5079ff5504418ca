/*
 * Turns whatever the call throws into one error log line and a false result; what is not a
 * std::exception has no message to add.
 */
#include "front/sdl/GuardedCall.h"

#include <exception>
#include <string>

#include "engine/Debug.h"

bool GuardedCall(std::string_view what, const std::function<void()>& call) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string(what) + " failed: " + error.what());
    } catch (...) {
        engine::Debug::LogError(std::string(what) + " failed with an unknown exception");
    }
    return false;
}
