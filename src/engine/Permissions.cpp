/*
 * Forwards each question to one shared pair of functions, which SetPlatform replaces together; an
 * empty check, as at the start, grants everything, and an empty request does nothing.
 */
#include "engine/Permissions.h"

#include <utility>

namespace engine {

namespace {
struct Platform {
    Permissions::Check isGranted;
    Permissions::Ask request;
};
Platform& Current() {
    static Platform platform;
    return platform;
}
}  // namespace

bool Permissions::IsGranted(std::string_view permission) {
    const Check& check = Current().isGranted;
    return !check || check(permission);
}

void Permissions::Request(std::string_view permission) {
    if (const Ask& ask = Current().request) ask(permission);
}

void Permissions::SetPlatform(Check isGranted, Ask request) {
    Current() = Platform{std::move(isGranted), std::move(request)};
}

}  // namespace engine
