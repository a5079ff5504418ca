/*
 * A first-in, first-out queue; listeners hear a pushed moment before it is stored or merged.
 */
#include "game/guide/MomentQueue.h"

#include <algorithm>

#include "engine/FrameDemand.h"

void MomentQueue::Push(Moment moment) {
    engine::FrameDemand::Within(0);
    for (const auto& listener : listeners_) listener(moment);
    auto waiting = std::find_if(waiting_.begin(), waiting_.end(), [&moment](const Moment& queued) {
        return queued.kind == "level" && moment.kind == "level";
    });
    // The newer level takes the waiting one's place in line: lv5 then lv6 leaves one entry, lv6.
    if (waiting != waiting_.end()) {
        *waiting = std::move(moment);
        return;
    }
    waiting_.push_back(std::move(moment));
}

std::optional<MomentQueue::Moment> MomentQueue::Pop() {
    if (waiting_.empty()) return std::nullopt;
    Moment front = std::move(waiting_.front());
    waiting_.pop_front();
    return front;
}
