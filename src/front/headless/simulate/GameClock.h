#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "engine/DateTime.h"

namespace httplib {
class Server;
}

// The calendar of a simulated game: the device clock and the network date both follow game
// time from a fixed first day, so the days pass as fast as the game is played. It answers the
// game's date request as a local date server would; Simulation moves it on every frame. The
// process's time zone becomes UTC, so that a run gives the same days on every machine.
class GameClock {
public:
    // Game time 0 is local midnight of this day (the simulation runs in UTC).
    static engine::DateTime FirstDay();

    GameClock();
    ~GameClock();
    GameClock(const GameClock&) = delete;
    GameClock& operator=(const GameClock&) = delete;

    // The URL the game's date setting points at.
    std::string Url() const;

    // Pins the device clock and the served date to `seconds` of game time.
    void Set(double seconds);
    engine::DateTime Now() const;

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<int64_t> millis_{0};
};
