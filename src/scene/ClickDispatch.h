#pragma once
#include <optional>
#include <string>

#include "engine/Button.h"

// Clicks a button the way every front end does: an error raised by a handler is written to the
// log and the game goes on. Returns the error's text, nothing when every handler ran.
std::optional<std::string> DispatchClick(engine::Button& button);
