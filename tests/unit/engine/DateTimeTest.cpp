/*
 * Pins down the game's date type: its two text forms, its millisecond count, its arithmetic, the
 * reading of HTTP dates and the current time. The text cases are parameterised, with accepted
 * texts having to print back exactly and refused ones having to give an empty result. Tests that
 * depend on the time zone go through a fixture that changes TZ for the whole process and restores
 * it afterwards. The pinned clock is likewise shared state, so its test lifts the pin before it
 * ends.
 */
#include "engine/DateTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <ostream>
#include <string>

namespace {

using engine::DateTime;

class FullFormTest : public testing::TestWithParam<const char*> {};

TEST_P(FullFormTest, TheFullTextParsesBackToTheSameText) {
    const auto parsed = DateTime::Parse(GetParam());
    // Stops the case here, since reading an empty optional on the next line would be undefined.
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->ToString(), GetParam());
}

// The year is padded to four digits and minutes and seconds to two, while month, day and hour
// carry no leading zero: "1970/1/1 9:05:00".
INSTANTIATE_TEST_SUITE_P(Texts, FullFormTest,
                         testing::Values("2026/12/22 18:08:01", "0001/1/1 0:00:00", "2024/2/29 23:59:59",
                                         "9999/12/31 23:59:59", "1970/1/1 9:05:00", "2000/10/9 10:00:09"));

class ShortFormTest : public testing::TestWithParam<const char*> {};

TEST_P(ShortFormTest, TheShortTextParsesBackToMidnightOfThatDay) {
    const auto parsed = DateTime::Parse(GetParam());
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->ToShortDateString(), GetParam());
    EXPECT_EQ(parsed->ToString(), std::string(GetParam()) + " 0:00:00");
}

INSTANTIATE_TEST_SUITE_P(Texts, ShortFormTest, testing::Values("2026/12/22", "0001/1/1", "2000/2/29", "2026/1/5"));

class RejectedTextTest : public testing::TestWithParam<const char*> {};

TEST_P(RejectedTextTest, ParseRefusesWhatIsNoRealDateOrNotOneOfTheForms) {
    EXPECT_EQ(DateTime::Parse(GetParam()), std::nullopt);
}

// 1900 is no leap year although 2000, accepted above, is one: a century must divide by 400. The
// later texts have wrong separators, missing seconds, extra spaces, a five-digit year or trailing
// characters; the parser has to match the whole text.
INSTANTIATE_TEST_SUITE_P(Texts, RejectedTextTest,
                         testing::Values("2026/2/29", "1900/2/29", "2026/4/31", "2026/13/1", "2026/0/1", "2026/12/0",
                                         "0/1/1", "2026/12/22 24:00:00", "2026/12/22 18:60:00", "2026/12/22 18:08:61",
                                         "", "2026-12-22", "2026/12/22 18:08", "2026/12/22  18:08:01",
                                         "2026/12/22 18:08:01 ", "2026/12/22T18:08:01", "12026/1/1", "2026/12/22x"));

TEST(DateTimeTest, TheDefaultIsTheZeroDateTime) {
    const DateTime zero;
    EXPECT_EQ(zero.ToString(), "0001/1/1 0:00:00");
    EXPECT_EQ(zero.ticks(), 0);
    EXPECT_EQ(DateTime::FromParts(1, 1, 1), zero);
}

TEST(DateTimeTest, TicksCountMillisecondsOverTheProlepticCalendar) {
    // One day is 24 * 3600 * 1000 = 86,400,000 ticks, counted from 0001/1/1.
    EXPECT_EQ(DateTime::FromParts(1, 1, 2).ticks(), 86'400'000);
    EXPECT_EQ(DateTime::FromParts(1970, 1, 1).ticks(), 62'135'596'800'000);
    const DateTime t = DateTime::FromParts(2026, 12, 22, 18, 8, 1, 250);
    EXPECT_EQ(DateTime::FromTicks(t.ticks()).millisecond(), 250);
    // 250 + 750 ms makes a full second, so 18:08:01 becomes 18:08:02.
    EXPECT_EQ(t.AddMilliseconds(750).ToString(), "2026/12/22 18:08:02");
    EXPECT_EQ(DateTime::FromParts(2024, 2, 28).AddDays(1).ToShortDateString(), "2024/2/29");
    // 23:30 plus 45 minutes carries through day, month and year at once.
    EXPECT_EQ(DateTime::FromParts(2023, 12, 31, 23, 30).AddMinutes(45).ToString(), "2024/1/1 0:15:00");
    EXPECT_THROW(DateTime::FromParts(2026, 2, 29), std::invalid_argument);
}

TEST(DateTimeTest, ShortDatesAreEqualWithinADayAndDifferAcrossMidnight) {
    const DateTime morning = *DateTime::Parse("2026/12/22 0:00:00");
    const DateTime night = *DateTime::Parse("2026/12/22 23:59:59");
    const DateTime next = night.AddSeconds(1);
    EXPECT_EQ(morning.ToShortDateString(), night.ToShortDateString());
    EXPECT_NE(night.ToShortDateString(), next.ToShortDateString());
    EXPECT_EQ(next.ToString(), "2026/12/23 0:00:00");
    // A whole day apart: 24 * 60 = 1440 minutes.
    EXPECT_DOUBLE_EQ(next.MinutesSince(morning), 1440.0);
}

// Runs each case in a fixed zone given by a POSIX rule, so no zone database is needed.
class LocalZoneTest : public testing::Test {
protected:
    void SetUp() override {
        // Copies the text, because the setenv call that follows may invalidate the pointer getenv
        // returned.
        if (const char* zone = std::getenv("TZ")) saved_ = zone;
        Zone("CST-8");
    }
    void TearDown() override {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    static void Zone(const char* rule) {
        // The C library keeps the zone it last read, so tzset has to follow each change of TZ.
        setenv("TZ", rule, 1);
        tzset();
    }

private:
    // Empty when TZ was not set at all; TearDown then unsets it rather than leaving an empty
    // value.
    std::optional<std::string> saved_;
};

struct HttpDateCase {
    const char* zone;
    const char* header;
    const char* local;
    // GoogleTest prints a failing case through this operator instead of dumping its raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const HttpDateCase& c) {
        return out << c.zone << " " << c.header;
    }
};

class HttpDateTest : public LocalZoneTest, public testing::WithParamInterface<HttpDateCase> {};

TEST_P(HttpDateTest, AnHttpDateIsReadAsGmtAndTurnedIntoLocalTime) {
    // Replaces the zone chosen by SetUp; TearDown still restores the one saved before the test.
    Zone(GetParam().zone);
    const auto parsed = DateTime::ParseHttpDate(GetParam().header);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->ToString(), GetParam().local);
}

// POSIX rules count westward, so "CST-8" lies eight hours east of GMT and "EST5" five hours west.
// 18:08:01 GMT thus becomes 2:08:01 the next day in the first, and 03:00:00 on New Year's Day
// becomes 22:00:00 of the old year in the second.
INSTANTIATE_TEST_SUITE_P(Zones, HttpDateTest,
                         testing::Values(HttpDateCase{"CST-8", "Tue, 22 Dec 2026 10:08:01 GMT", "2026/12/22 18:08:01"},
                                         HttpDateCase{"CST-8", "Tue, 22 Dec 2026 18:08:01 GMT", "2026/12/23 2:08:01"},
                                         HttpDateCase{"UTC0", "Tue, 22 Dec 2026 18:08:01 GMT", "2026/12/22 18:08:01"},
                                         HttpDateCase{"EST5", "Fri, 01 Jan 2027 03:00:00 GMT", "2026/12/31 22:00:00"},
                                         HttpDateCase{"UTC0", "Thu, 29 Feb 2024 00:00:00 GMT", "2024/2/29 0:00:00"}));

class RejectedHttpDateTest : public testing::TestWithParam<const char*> {};

TEST_P(RejectedHttpDateTest, AnythingButAnRfc1123DateIsRefused) {
    EXPECT_EQ(DateTime::ParseHttpDate(GetParam()), std::nullopt);
}

// Besides impossible dates, this refuses a missing weekday, a zone other than GMT, a two-digit
// year, a one-digit minute, the older dashed form and trailing text.
INSTANTIATE_TEST_SUITE_P(Texts, RejectedHttpDateTest,
                         testing::Values("", "Tue, 31 Feb 2026 18:08:01 GMT", "Tue, 22 Dec 2026 18:08:01 UTC",
                                         "22 Dec 2026 18:08:01 GMT", "Tue, 22 Foo 2026 18:08:01 GMT",
                                         "Tue, 22 Dec 26 18:08:01 GMT", "Tue, 22 Dec 2026 18:8:01 GMT",
                                         "Tue, 22 Dec 2026 25:08:01 GMT", "Tuesday, 22-Dec-26 18:08:01 GMT",
                                         "Tue, 22 Dec 2026 18:08:01 GMT trailing"));

TEST_F(LocalZoneTest, NowIsTheLocalWallClock) {
    // The bounds come from the clock the game reads: time() reads a coarser one, which can still
    // show the last second a few milliseconds into the next.
    const auto second = [] { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); };
    const std::time_t before = second();
    const DateTime now = DateTime::Now();
    const std::time_t after = second();
    // Eight hours east of GMT: the wall clock reads the GMT parts plus eight hours.
    const auto wall = [](std::time_t t) {
        std::tm gmt{};
        // Shifting the time and reading it as GMT avoids the local-time conversion under test. The
        // tm fields count years from 1900 and months from 0, hence the additions below.
        t += time_t{8} * 3600;
        gmtime_r(&t, &gmt);
        return DateTime::FromParts(gmt.tm_year + 1900, gmt.tm_mon + 1, gmt.tm_mday, gmt.tm_hour, gmt.tm_min,
                                   gmt.tm_sec);
    };
    EXPECT_GE(now, wall(before));
    // Both bounds are cut to whole seconds while Now may carry milliseconds: with the clock at
    // 10:00:00.700 throughout, both read 10:00:00, so the upper bound needs one second more.
    EXPECT_LT(now, wall(after).AddSeconds(1));
}

TEST(PinnedClockTest, APinnedDayIsWhatNowAnswersUntilThePinIsLifted) {
    const DateTime pinned = DateTime::FromParts(1999, 12, 31, 23, 59, 59);
    DateTime::PinNow(pinned);
    EXPECT_EQ(DateTime::Now(), pinned);
    DateTime::PinNow(pinned.AddSeconds(1));
    EXPECT_EQ(DateTime::Now().ToShortDateString(), "2000/1/1");
    // The pin would otherwise outlive this test and answer for later ones in the same process. The
    // check after it asks for a day beyond the last pinned moment, which a pin still in force
    // could not pass.
    DateTime::PinNow(std::nullopt);
    EXPECT_GT(DateTime::Now(), DateTime::FromParts(2000, 1, 2)) << "the device clock again";
}

}  // namespace
