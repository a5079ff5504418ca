/*
 * Converts between calendar fields, date texts and a single count of milliseconds since 0001/1/1
 * 0:00:00. FromParts checks the fields and builds the count through DaysFromCivil; the accessors
 * split it again through CivilFromDays and MillisOfDay. Both parsers walk their text with
 * TextReader and answer nothing for bad input, while FromParts throws. The device clock and HTTP
 * dates pass through FromLocalTime, so the values they give are local time.
 */
#include "engine/DateTime.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace engine {

namespace {

constexpr int64_t kMillisPerDay = 86'400'000;

struct CivilDate {
    int64_t year;
    int month;
    int day;
};

// Days since 1970/1/1 of a proleptic Gregorian date.
constexpr int64_t DaysFromCivil(int64_t year, int month, int day) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the end.
    year -= month <= 2;
    // Division truncates towards zero, so negative years are shifted first to round down: year -1
    // lands in era -1, not 0.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    // March is month 0 here. (153 * m + 2) / 5 gives the days before month m: for April, m = 1 and
    // 155 / 5 = 31, the length of March.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 400 Gregorian years have 146097 days, and 719468 days lie between 0000/3/1 and 1970/1/1.
    return era * 146097 + dayOfEra - 719468;
}

// The inverse of DaysFromCivil, with the same March-based years and 400-year eras.
constexpr CivilDate CivilFromDays(int64_t days) {
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days before dividing by 365. Day 1460 is the leap day that ends the
    // fourth year: (1460 - 1) / 365 = 3 keeps it there, where 1460 / 365 would already give 4.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    // January and February go back to the civil year that follows their March-based one.
    return {yearOfEra + era * 400 + (month <= 2), month, day};
}

constexpr int64_t kZeroDay = DaysFromCivil(1, 1, 1);

// Rounds down where plain division would round towards zero. A tick of -1 is then in day -1, and
// MillisOfDay gives 86,399,999 for it, not a negative time.
constexpr int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// The day since 1970/1/1 and the milliseconds into it, of ticks counted from the zero date-time.
constexpr int64_t DayOf(int64_t ticks) { return FloorDiv(ticks, kMillisPerDay) + kZeroDay; }
constexpr int64_t MillisOfDay(int64_t ticks) { return ticks - FloorDiv(ticks, kMillisPerDay) * kMillisPerDay; }

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[static_cast<size_t>(month - 1)];
}

// The month is tested before DaysInMonth is called, because that function indexes its table with
// month - 1. A leap second, 60, is refused.
bool IsValid(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
           hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59 && millisecond >= 0 &&
           millisecond <= 999;
}

DateTime FromLocalTime(std::time_t seconds, int millisecond) {
    std::tm local{};
    if (!localtime_r(&seconds, &local)) throw std::runtime_error("the clock's time has no local date");
    // std::tm counts years from 1900 and months from 0. FromParts throws when the local year is
    // outside 1..9999.
    return DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                               local.tm_sec, millisecond);
}

// Reads the fixed texts and numbers of a date text from left to right.
class TextReader {
public:
    explicit TextReader(std::string_view text) : text_(text) {}

    // A mismatch leaves the position where it was, which lets OneOf try one name after another at
    // the same place.
    bool Expect(std::string_view literal) {
        if (text_.substr(pos_, literal.size()) != literal) return false;
        pos_ += literal.size();
        return true;
    }
    // A number of minDigits to maxDigits decimal digits.
    std::optional<int> Number(size_t minDigits, size_t maxDigits) {
        int value = 0;
        size_t digits = 0;
        // Stops after maxDigits and leaves further digits unread: in "12345/1/1" the year reads
        // 1234, and the "/" expected next meets "5" and fails. Callers ask for at most four
        // digits, so value cannot overflow.
        while (digits < maxDigits && pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            value = value * 10 + (text_[pos_] - '0');
            ++pos_;
            ++digits;
        }
        if (digits < minDigits) return std::nullopt;
        return value;
    }
    // The index of the next word among the names, moving past it.
    template <size_t N>
    std::optional<int> OneOf(const std::array<std::string_view, N>& names) {
        for (size_t i = 0; i < N; ++i)
            if (Expect(names[i])) return static_cast<int>(i);
        return std::nullopt;
    }
    bool AtEnd() const { return pos_ == text_.size(); }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

constexpr std::array<std::string_view, 7> kWeekdays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    if (!IsValid(year, month, day, hour, minute, second, millisecond)) {
        char text[96];
        std::snprintf(text, sizeof text, "no such date-time: %d/%d/%d %d:%d:%d.%d", year, month, day, hour, minute,
                      second, millisecond);
        throw std::invalid_argument(text);
    }
    // Days are rebased from 1970 to the zero date-time: 0001/1/2 0:00:01 is one day and one
    // second, 86,401,000 ticks.
    const int64_t days = DaysFromCivil(year, month, day) - kZeroDay;
    const int64_t millisOfDay = ((int64_t{hour} * 60 + minute) * 60 + second) * 1000 + millisecond;
    return FromTicks(days * kMillisPerDay + millisOfDay);
}

DateTime DateTime::Now() {
    if (pinnedMillis_) return FromTicks(*pinnedMillis_);
    const auto now = std::chrono::system_clock::now();
    // Floor, not truncation, keeps the remainder within 0..999 even for a clock set before 1970.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(now);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now - seconds).count();
    return FromLocalTime(std::chrono::system_clock::to_time_t(seconds), static_cast<int>(millis));
}

void DateTime::PinNow(std::optional<DateTime> pinned) {
    pinnedMillis_ = pinned ? std::optional<int64_t>(pinned->ticks()) : std::nullopt;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    TextReader reader(text);
    const auto year = reader.Number(1, 4);
    if (!year || !reader.Expect("/")) return std::nullopt;
    const auto month = reader.Number(1, 2);
    if (!month || !reader.Expect("/")) return std::nullopt;
    const auto day = reader.Number(1, 2);
    if (!day) return std::nullopt;
    int hour = 0, minute = 0, second = 0;
    // A date with nothing after it means midnight; otherwise the whole time must follow, seconds
    // included.
    if (!reader.AtEnd()) {
        if (!reader.Expect(" ")) return std::nullopt;
        const auto h = reader.Number(1, 2);
        if (!h || !reader.Expect(":")) return std::nullopt;
        const auto m = reader.Number(1, 2);
        if (!m || !reader.Expect(":")) return std::nullopt;
        const auto s = reader.Number(1, 2);
        if (!s || !reader.AtEnd()) return std::nullopt;
        hour = *h;
        minute = *m;
        second = *s;
    }
    // Checked here because FromParts would throw on a date such as 2026/2/30, while Parse answers
    // nothing.
    if (!IsValid(*year, *month, *day, hour, minute, second, 0)) return std::nullopt;
    return FromParts(*year, *month, *day, hour, minute, second);
}

std::optional<DateTime> DateTime::ParseHttpDate(std::string_view text) {
    TextReader reader(text);
    // The weekday must be one of the names, but its index is not used; the date that follows
    // decides the result.
    if (!reader.OneOf(kWeekdays) || !reader.Expect(", ")) return std::nullopt;
    const auto day = reader.Number(1, 2);
    if (!day || !reader.Expect(" ")) return std::nullopt;
    const auto month = reader.OneOf(kMonths);
    if (!month || !reader.Expect(" ")) return std::nullopt;
    const auto year = reader.Number(4, 4);
    if (!year || !reader.Expect(" ")) return std::nullopt;
    const auto hour = reader.Number(2, 2);
    if (!hour || !reader.Expect(":")) return std::nullopt;
    const auto minute = reader.Number(2, 2);
    if (!minute || !reader.Expect(":")) return std::nullopt;
    const auto second = reader.Number(2, 2);
    if (!second || !reader.Expect(" GMT") || !reader.AtEnd()) return std::nullopt;
    // OneOf gives the month from 0, so IsValid needs one more, while tm_mon below takes it as it
    // is.
    if (!IsValid(*year, *month + 1, *day, *hour, *minute, *second, 0)) return std::nullopt;

    std::tm gmt{};
    gmt.tm_year = *year - 1900;
    gmt.tm_mon = *month;
    gmt.tm_mday = *day;
    gmt.tm_hour = *hour;
    gmt.tm_min = *minute;
    gmt.tm_sec = *second;
    // timegm reads the fields as UTC, where mktime would take them as local time.
    const std::time_t instant = timegm(&gmt);
    try {
        return FromLocalTime(instant, 0);
    } catch (const std::exception&) {
        return std::nullopt;  // a local date outside 0001..9999
    }
}

std::string DateTime::ToShortDateString() const {
    char text[32];
    std::snprintf(text, sizeof text, "%04d/%d/%d", year(), month(), day());
    return text;
}

std::string DateTime::ToString() const {
    char text[48];
    std::snprintf(text, sizeof text, "%04d/%d/%d %d:%02d:%02d", year(), month(), day(), hour(), minute(), second());
    return text;
}

int DateTime::year() const { return static_cast<int>(CivilFromDays(DayOf(millis_)).year); }
int DateTime::month() const { return CivilFromDays(DayOf(millis_)).month; }
int DateTime::day() const { return CivilFromDays(DayOf(millis_)).day; }
int DateTime::hour() const { return static_cast<int>(MillisOfDay(millis_) / 3'600'000); }
// For 18:08:01 the day is 65,281,000 ms old; that is 1088 whole minutes, and 1088 % 60 = 8.
int DateTime::minute() const { return static_cast<int>(MillisOfDay(millis_) / 60'000 % 60); }
int DateTime::second() const { return static_cast<int>(MillisOfDay(millis_) / 1000 % 60); }
int DateTime::millisecond() const { return static_cast<int>(MillisOfDay(millis_) % 1000); }

}  // namespace engine
