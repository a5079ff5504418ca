/*
 * Shares one date answer among nested moments: the outermost registers itself in open_, and Read
 * keeps the answer there and ages it.
 */
#include "game/tool/NetDateMoment.h"

NetDateMoment::NetDateMoment() : joined_(open_ != nullptr) {
    if (!joined_) open_ = this;
}

NetDateMoment::NetDateMoment(const Answer& answer) : NetDateMoment() {
    if (!joined_) answer_ = answer;
}

NetDateMoment::~NetDateMoment() {
    // A joined moment ends without closing the outer one.
    if (!joined_) open_ = nullptr;
}

engine::DateTime NetDateMoment::Read(const Source& ask) {
    if (!open_) return ask();
    std::optional<Answer>& answer = open_->answer_;
    if (!answer) answer = Answer{ask(), std::chrono::steady_clock::now()};
    // A failed ask is stored too, so later readers don't ask again.
    if (answer->date == engine::DateTime{}) return answer->date;
    const auto since =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - answer->came);
    return answer->date.AddMilliseconds(since.count());
}
