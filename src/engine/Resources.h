#pragma once
#include <string>
#include <string_view>

namespace engine {

// Text resources by name, the way the game tables are addressed: "json/Map" is
// <assets>/json/Map.json (or a file of that name with .txt or no extension).
class Resources {
public:
    // The whole text; throws std::runtime_error naming the resource when it cannot be read.
    static std::string LoadText(std::string_view name);
};

}  // namespace engine
