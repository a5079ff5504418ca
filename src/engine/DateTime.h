#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A local civil date and time to the millisecond, with the game's text forms: full
// "yyyy/M/d H:mm:ss" (2026/12/22 18:08:01) and short "yyyy/M/d". The default is the zero
// date-time, 0001/1/1 0:00:00. The profile stamps starts, sign-ins and collections with it.
class DateTime {
public:
    DateTime() = default;
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);
    // The device's local date and time, or the pinned one while a pin is set.
    static DateTime Now();
    // Pins what Now() answers (tests and scenarios set the device's day this way); nothing
    // returns Now() to the device clock.
    static void PinNow(std::optional<DateTime> pinned);

    // Either text form; nothing when the text is not one of them or names no real date.
    static std::optional<DateTime> Parse(std::string_view text);
    // An HTTP date (RFC 1123, "Tue, 22 Dec 2026 18:08:01 GMT"), turned into local time.
    static std::optional<DateTime> ParseHttpDate(std::string_view text);

    std::string ToString() const;           // full form
    std::string ToShortDateString() const;  // short form

    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    int millisecond() const;

    // Milliseconds since the zero date-time.
    int64_t ticks() const { return millis_; }
    DateTime AddMilliseconds(int64_t ms) const { return FromTicks(millis_ + ms); }
    DateTime AddSeconds(double s) const { return AddMilliseconds(static_cast<int64_t>(s * 1000)); }
    DateTime AddMinutes(double m) const { return AddSeconds(m * 60); }
    DateTime AddDays(int days) const { return AddMilliseconds(int64_t{days} * 86'400'000); }
    // (this - earlier) in minutes, with the fraction.
    double MinutesSince(const DateTime& earlier) const { return (millis_ - earlier.millis_) / 60000.0; }

    static DateTime FromTicks(int64_t millis) {
        DateTime t;
        t.millis_ = millis;
        return t;
    }

    friend auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    static inline std::optional<int64_t> pinnedMillis_;
    int64_t millis_ = 0;
};

}  // namespace engine
