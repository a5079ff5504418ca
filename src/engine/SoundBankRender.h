#pragma once
#include "engine/SoundClip.h"
#include "engine/SoundScore.h"

namespace engine {

// The game's clips rendered from their scores a note at a time: the window runs it to the end on
// a thread of its own; the browser, which has no thread to spare, a few notes between frames, so
// that no frame waits for them all.
class SoundBankRender {
public:
    explicit SoundBankRender(SoundScores scores) : scores_(std::move(scores)) {}

    // Renders one note, or makes the clip of a score whose notes are all rendered; false once
    // every clip is made.
    bool Step();
    // The clips made so far: the whole bank once Step has returned false.
    SoundBank Take() { return std::move(bank_); }

    // Every score rendered at once.
    static SoundBank RenderAll(SoundScores scores);

private:
    SoundScores scores_;
    size_t next_ = 0;  // the score being rendered
    SoundBank bank_;
};

}  // namespace engine
