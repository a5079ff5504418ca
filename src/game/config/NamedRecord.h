#pragma once
#include <optional>
#include <string>

// What every item and the character begin with: an identifier, the name the screens show and
// finds go by, and a description. The weapon, technique, artefact, spirit, stack and character
// records derive from it, so their field lists and the JSON open with these three keys.
class NamedRecord {
public:
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::string> introduce;

    template <class Visit, class Self>
    static void Fields(Visit& visit, Self& self) {
        visit("id", self.id);
        visit("name", self.name);
        visit("introduce", self.introduce);
    }
};
