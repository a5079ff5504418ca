#pragma once
#include <span>
#include <string>
#include <vector>

class UserConfig;

// Which state of the profile lights which red dot: each rule names a state in which a tap pays
// now (the day's sign-in, the offline reward, an advert left, the cave's claim, an affordable level,
// a breakthrough with its pill and cultivation, a draw the diamonds cover, a spare copy to upgrade)
// and the buttons, by their path from the canvas, whose dot it lights. A dot is lit while any rule
// naming its button holds. The dot view reads it; nothing else decides a dot.
class DotRules {
public:
    struct Rule {
        const char* state;
        bool (*holds)(UserConfig& profile);
        std::vector<std::string> buttons;
    };

    static std::span<const Rule> All();
};
