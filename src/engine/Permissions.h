#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The platform's runtime permissions: whether the player has granted one, and asking for it.
// The desktop grants every permission and asks nothing; a platform port (or a test) installs
// its own checks. The device-identifier tool asks here before it reads anything.
class Permissions {
public:
    static bool IsGranted(std::string_view permission);
    // Asks the player; the answer shows in later IsGranted calls.
    static void Request(std::string_view permission);

    using Check = std::function<bool(std::string_view permission)>;
    using Ask = std::function<void(std::string_view permission)>;
    // Empty functions bring the desktop's answers back.
    static void SetPlatform(Check isGranted, Ask request);
};

}  // namespace engine
