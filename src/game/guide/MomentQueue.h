#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The moments of the game that deserve more than a floating message (a level gained, a realm broken
// through, a boss beaten, a tenth tower floor, a feature opened, a shop draw, a return after long
// away), waiting their turn on their overlay. The moment watch and the welcome back queue them; a
// moment overlay shows them one at a time; anything else (a sound) may listen.
class MomentQueue {
public:
    // The item a shop draw gave, for its card: its seal's character, its grade in the grade
    // colours (ConstValue::Colors) and that grade's name.
    struct Drawn {
        std::string glyph;
        int32_t grade = 0;
        std::string gradeName;
    };
    struct Moment {
        std::string kind;    // what happened: "level", "realm", "boss", "tower", "unlock", "draw", "welcome"
        std::string banner;  // the headline (a draw's card shows the item instead)
        std::string detail;  // the line under it: for a draw, the item's name
        float worth = 0;     // 0 to 1: how large and bright its burst of light is
        std::string note;    // a further line, or empty
        std::optional<Drawn> drawn;
    };

    // Queues a moment, tells the listeners and asks a resting window for a frame to show it. A
    // level gained while another level waits only raises the waiting one, so a quick run of levels
    // shows once.
    void Push(Moment moment);
    std::optional<Moment> Pop();
    bool Empty() const { return waiting_.empty(); }
    void Listen(std::function<void(const Moment&)> listener) { listeners_.push_back(std::move(listener)); }

private:
    std::deque<Moment> waiting_;
    std::vector<std::function<void(const Moment&)>> listeners_;
};
