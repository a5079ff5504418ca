#pragma once
#include <chrono>
#include <functional>
#include <optional>

#include "engine/DateTime.h"

// One network date for one moment of play: a start of the game, a tap on the sign-in button.
// While a moment is open the first reader asks the date server, and every later reader gets that
// answer advanced by the steady clock, so the moment waits for the server once. ConstValue's
// GetNetDateTime reads through it; the boot and the sign-in button open the moments.
class NetDateMoment {
public:
    using Source = std::function<engine::DateTime()>;

    // Opens a moment; one opened while another is open joins that one.
    NetDateMoment();
    ~NetDateMoment();
    NetDateMoment(const NetDateMoment&) = delete;
    NetDateMoment& operator=(const NetDateMoment&) = delete;

    // The date now: outside a moment, what `ask` answers; inside one, the moment's one answer
    // (asked of `ask` by the first reader) plus the time since it came. The zero date-time, the
    // answer when the server gave none, stays the zero date-time for the whole moment.
    static engine::DateTime Read(const Source& ask);

private:
    struct Answer {
        engine::DateTime date;
        std::chrono::steady_clock::time_point came;
    };
    static inline NetDateMoment* open_ = nullptr;

    bool joined_;
    std::optional<Answer> answer_;
};
