#pragma once
#include <chrono>
#include <functional>
#include <optional>

#include "engine/DateTime.h"

// One network date for one moment of play: a start of the game, a tap on the sign-in button.
// While a moment is open every reader gets one answer of the date server advanced by the steady
// clock: the answer it was opened with (asked beforehand on the worker, NetDateRequest), or else
// what its first reader asks. ConstValue's GetNetDateTime reads through it; the start of the game
// and the sign-in button open the moments.
class NetDateMoment {
public:
    using Source = std::function<engine::DateTime()>;

    // The server's answer (the zero date-time when it gave none) and when it came.
    struct Answer {
        engine::DateTime date;
        std::chrono::steady_clock::time_point came;
    };

    // Opens a moment; one opened while another is open joins that one.
    NetDateMoment();
    // Opens a moment on an answer already in; inside another moment it joins that one.
    explicit NetDateMoment(const Answer& answer);
    ~NetDateMoment();
    NetDateMoment(const NetDateMoment&) = delete;
    NetDateMoment& operator=(const NetDateMoment&) = delete;

    // The date now: outside a moment, what `ask` answers; inside one, the moment's one answer
    // (asked of `ask` by the first reader) plus the time since it came. The zero date-time, the
    // answer when the server gave none, stays the zero date-time for the whole moment.
    static engine::DateTime Read(const Source& ask);

private:
    static inline NetDateMoment* open_ = nullptr;

    bool joined_;
    std::optional<Answer> answer_;
};
