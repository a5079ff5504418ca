/*
 * Polls each watched label and runs a countdown per entry: a changed text starts it or starts it
 * again, and its end puts the remembered colour back.
 */
#include "scene/ValueFlash.h"

#include "engine/FrameDemand.h"
#include "engine/Time.h"

void ValueFlash::Add(engine::Text& label, engine::Color flash, float seconds) {
    entries_.push_back({&label, flash, seconds, label.color, label.text});
}

void ValueFlash::OnEnable() {
    for (Entry& entry : entries_) Settle(entry);
}

void ValueFlash::Update() {
    const float dt = engine::Time::deltaTime();
    for (Entry& entry : entries_) {
        if (entry.label->text != entry.seen) {
            entry.seen = entry.label->text;
            // Taken only while no flash runs; otherwise a second change would save the flash
            // colour as the label's own.
            if (entry.left <= 0) entry.own = entry.label->color;
            entry.label->color = entry.flash;
            entry.left = entry.seconds;
        } else if (entry.left > 0) {
            entry.left -= dt;
            if (entry.left <= 0) entry.label->color = entry.own;
        }
        if (entry.left > 0) engine::FrameDemand::Within(entry.left);
    }
}

void ValueFlash::Settle(Entry& entry) {
    if (entry.left > 0) entry.label->color = entry.own;
    entry.left = 0;
    entry.seen = entry.label->text;
}
