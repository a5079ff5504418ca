#pragma once
#include <string>

namespace engine {

// Random identifiers (version 4 GUIDs) from the system's entropy source, apart from the game's
// seedable generator. The profile names a new player with one.
class Guid {
public:
    // 36 characters, lower case, hyphenated: "3f2b8c1e-9d4a-4f6b-8e2d-7a1c5b9e0f3d".
    static std::string NewGuid();
};

}  // namespace engine
