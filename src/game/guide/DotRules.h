#pragma once
#include <span>
#include <string>
#include <vector>

class ShopConfig;
class UserConfig;

// Which state of the profile lights which red dot: each rule names a state in which a tap pays
// now (the day's sign-in, the offline reward, an advert left, the cave's claim, an affordable level,
// a refining paid for, a breakthrough with its pill and cultivation, a draw the diamonds cover, a
// spare copy to upgrade, a stone to use) and the buttons, by their path from the canvas, whose dot
// it lights. A dot is lit while any rule naming its button holds; a shop's own entry is lit while
// its draw waits. The dot views read it; nothing else decides a dot.
class DotRules {
public:
    struct Rule {
        const char* state;
        bool (*holds)(UserConfig& profile);
        std::vector<std::string> buttons;
    };

    static std::span<const Rule> All();
    // A draw of this shop that the diamonds cover and the spirit list has room for: lights the
    // shop's entry, and the navigation's shop button while any shop's holds.
    static bool DrawWaits(UserConfig& profile, const ShopConfig& shop);
    // The name of a button's dot, a child of the button.
    static constexpr const char* DOT = "red_dot";
};
