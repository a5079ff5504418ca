#pragma once
#include <functional>
#include <optional>
#include <string>

namespace engine {

// Runs game code that a front end calls (a click, typed text, a pause, a frame) the one way every
// front end does: an error it raises is written to the log and the front end goes on.
// Returns the error's text, or nothing when the call succeeded.
std::optional<std::string> Guarded(const std::function<void()>& call);

}  // namespace engine
