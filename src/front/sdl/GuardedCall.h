#pragma once
#include <functional>
#include <string_view>

// Runs game code that the front end calls (a click, typed text, a pause, a frame). When it
// throws, the failure goes to the log under `what` and the front end goes on; returns whether
// it succeeded.
bool GuardedCall(std::string_view what, const std::function<void()>& call);
