/*
 * Serves game time as the Date header of a local HTTP server, run on its own thread, and pins the
 * process's clock to the same moment. Set moves both: it stores the ticks in an atomic, which the
 * request handler reads back through Now, and hands the date to DateTime::PinNow.
 */
#include "front/headless/simulate/GameClock.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

namespace {

// RFC 1123, as a web server writes its Date header. The simulation runs in UTC, so the
// game's local time and GMT agree.
std::string HttpDate(const engine::DateTime& time) {
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm parts{};
    parts.tm_year = time.year() - 1900;
    parts.tm_mon = time.month() - 1;
    parts.tm_mday = time.day();
    parts.tm_hour = 12;
    // Midday of the date is enough to find the weekday, which the parts above leave at 0: 1
    // January 2027 gives tm_wday 5, "Fri".
    std::time_t noon = timegm(&parts);
    gmtime_r(&noon, &parts);
    char text[40];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", days[parts.tm_wday], time.day(),
                  months[time.month() - 1], time.year(), time.hour(), time.minute(), time.second());
    return text;
}

}  // namespace

engine::DateTime GameClock::FirstDay() { return engine::DateTime::FromParts(2027, 1, 1); }

GameClock::GameClock() : server_(std::make_unique<httplib::Server>()) {
    // The calendar is UTC, so that a run gives the same days on every machine.
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    server_->Get("/", [this](const httplib::Request&, httplib::Response& response) {
        response.set_header("Date", HttpDate(Now()));
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the simulated date server found no port on 127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Set(0);
}

GameClock::~GameClock() {
    engine::DateTime::PinNow(std::nullopt);
    // Stopping makes listen_after_bind return, so the join can end. The thread uses server_ and
    // this, and destroying a thread still joinable would end the process.
    server_->stop();
    thread_.join();
}

std::string GameClock::Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

void GameClock::Set(double seconds) {
    const engine::DateTime now = FirstDay().AddSeconds(seconds);
    // The server's thread may read this during the store. Relaxed order is enough, as the one
    // number carries the whole date.
    millis_.store(now.ticks(), std::memory_order_relaxed);
    engine::DateTime::PinNow(now);
}

engine::DateTime GameClock::Now() const { return engine::DateTime::FromTicks(millis_.load(std::memory_order_relaxed)); }
