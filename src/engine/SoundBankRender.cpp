/*
 * Works through the scores in order, one small step a call, moving each finished clip into the
 * bank.
 */
#include "engine/SoundBankRender.h"

#include <utility>

namespace engine {

bool SoundBankRender::Step() {
    if (next_ == scores_.size()) return false;
    SoundScore& score = scores_[next_];
    // While this score still yields notes, next_ stays on it.
    if (score.synth.RenderNote()) return true;
    bank_.insert_or_assign(score.name, score.synth.Clip(score.loudness));
    // The rendered buffer is no longer needed.
    score.synth = Synth(0, false);
    return ++next_ < scores_.size();
}

SoundBank SoundBankRender::RenderAll(SoundScores scores) {
    SoundBankRender render(std::move(scores));
    while (render.Step()) {}
    return render.Take();
}

}  // namespace engine
