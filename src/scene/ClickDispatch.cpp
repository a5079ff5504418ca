/*
 * Runs a click and turns a std::exception out of it into a logged, returned text; other thrown
 * types pass through.
 */
#include "scene/ClickDispatch.h"

#include <exception>

#include "engine/Debug.h"

std::optional<std::string> DispatchClick(engine::Button& button) {
    try {
        button.Click();
        return std::nullopt;
    } catch (const std::exception& error) {
        engine::Debug::LogError(error.what());
        return std::string(error.what());
    }
}
