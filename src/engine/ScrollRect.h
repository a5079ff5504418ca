#pragma once
#include "engine/Behaviour.h"

namespace engine {

class GameObject;

// A clipped viewport over a taller content object (usually with a VerticalLayout); front ends
// scroll it with the wheel or a drag and clip the content to the viewport. A flick leaves it
// coasting: it goes on at the flick's speed and slows to a stop on game time, asking for frames
// only while it moves.
class ScrollRect final : public Behaviour {
public:
    // A coast loses its speed by e in this time; it travels its starting speed times this.
    static constexpr float kCoastSeconds = 0.35f;
    // Canvas units a second under which a flick does not coast and a coast stops.
    static constexpr float kStopSpeed = 30;
    // The fastest a flick sets the list going, in canvas units a second.
    static constexpr float kTopSpeed = 12000;

    GameObject* content = nullptr;
    float scroll = 0;  // canvas units scrolled down from the top

    // Moves by delta, kept between the top and the content's end.
    void ScrollBy(float delta);
    float maxScroll() const;

    // Sets the list coasting at `speed` canvas units a second, positive down the list.
    void Fling(float speed);
    // Stops a coast where it is (a finger lands on the list).
    void Stop() { speed_ = 0; }
    float speed() const { return speed_; }

    void Update() override;
    void OnDisable() override { Stop(); }

private:
    // Whether the list can go no further that way.
    bool AtEndToward(float speed) const;

    float speed_ = 0;
};

}  // namespace engine
