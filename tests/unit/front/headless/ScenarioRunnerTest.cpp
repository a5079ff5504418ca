/*
 * Plays short scenario scripts against a booted game and checks both the verdict and the report
 * text. Each test hands its lines to the fixture's Run, which leaves the start screen, feeds the
 * script to a ScenarioRunner and keeps what it wrote for the assertions that follow. The cases
 * cover scripts that pass, failures that end a run, a handler's error that does not, and a quit.
 * Calls to Run within one test share the same scene, so what one script changes is still there for
 * the next.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "front/headless/Driver.h"
#include "front/headless/ScenarioRunner.h"
#include "support/BootedGame.h"

namespace {

// Scripts run against the booted game, past its start screen.
class ScenarioRunnerTest : public BootedGame {
protected:
    // Overwritten by each Run, so it holds the output of the latest script alone.
    std::string report;

    bool Run(const std::string& script) {
        Driver driver(*scene);
        // Tapped outside the script, so the line numbers in a report count from the script's own
        // first line. The reply is ignored, because in a second Run of the same test the start
        // screen is already gone.
        driver.Execute("tap StartPanel/start_Btn");
        std::istringstream in(script);
        std::ostringstream out;
        const bool passed = ScenarioRunner(driver).Run(in, out);
        report = out.str();
        return passed;
    }
};

TEST_F(ScenarioRunnerTest, ScriptWhoseExpectationsAllHoldPasses) {
    // Reading the messages also takes them: the two taps on the locked button leave two entries,
    // joined by " | ", and the bare expect-messages right after finds none left.
    EXPECT_TRUE(
        Run("# comments and blank lines are skipped\n"
            "\n"
            "expect-active StartPanel false\n"
            "expect-text UpPanel/gold_Txt 金币:0\n"
            "expect-match UpPanel/diamond_Txt ^钻石:\\d+$\n"
            "expect-count DownPanel/sect_Btn 1\n"
            "expect-messages\n"
            "tap DownPanel/sect_Btn\n"
            "tap DownPanel/sect_Btn\n"
            "expect-messages 10级解锁 | 10级解锁\n"
            "expect-messages\n"
            "wait 2.1\n"
            "expect-profile /gold 1\n"
            "expect-profile /roleconfig/grade 1\n"
            "expect-profile /signin_time null\n"));
    EXPECT_EQ(report, "");
}

TEST_F(ScenarioRunnerTest, TheFirstFailedExpectationStopsWithItsLineExpectedAndActual) {
    struct Case {
        const char* script;
        const char* reported;
    };
    const Case cases[] = {
        {"expect-text UpPanel/gold_Txt 金币:5\n",
         "line 1: expect-text UpPanel/gold_Txt 金币:5\n  expected \"金币:5\", actual \"金币:0\""},
        {"#\nexpect-match UpPanel/gold_Txt ^钻石\n",
         "line 2: expect-match UpPanel/gold_Txt ^钻石\n  expected a match of /^钻石/, actual \"金币:0\""},
        {"expect-active StartPanel true\n", "line 1: expect-active StartPanel true\n  expected true, actual false"},
        {"expect-count DownPanel/sect_Btn 2\n", "line 1: expect-count DownPanel/sect_Btn 2\n  expected 2, actual 1"},
        {"tap DownPanel/sect_Btn\nexpect-messages\n", "line 2: expect-messages\n  expected [], actual [\"10级解锁\"]"},
        {"expect-profile /gold 3\n", "line 1: expect-profile /gold 3\n  expected 3, actual 0"},
        {"expect-profile /nothing 3\n", "line 1: expect-profile /nothing 3\n  expected 3, actual nothing at /nothing"},
        {"expect-text Nowhere x\n", "line 1: expect-text Nowhere x\n  nothing matches Nowhere"},
        {"tap Nowhere\nexpect-text UpPanel/gold_Txt 金币:0\n", "line 1: tap Nowhere\n  nothing matches Nowhere"},
        {"expect-colour UpPanel 1\n", "line 1: expect-colour UpPanel 1\n  unknown expectation: expect-colour"},
        {"expect-active UpPanel maybe\n",
         "line 1: expect-active UpPanel maybe\n  expect-active: not true or false: maybe"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Run(c.script)) << c.script;
        // Comparing the whole report shows that nothing follows the first failure. After "tap
        // Nowhere" fails, the expectation on the next line leaves no trace.
        EXPECT_EQ(report, std::string(c.reported) + "\n") << c.script;
    }
}

TEST_F(ScenarioRunnerTest, AGameHandlersErrorIsLoggedAndTheRunGoesOn) {
    EXPECT_TRUE(Run("tap DownPanel/shop_Btn\nexpect-active DownPanel true\nexpect-messages\n"));
    EXPECT_FALSE(Run("tap DownPanel/shop_Btn\nexpect-active DownPanel false\n"));
    EXPECT_EQ(report.rfind("line 2:", 0), 0u) << report;
}

// Lines no scenario should hold end the run with a short report naming what is wrong: nothing
// hangs, nothing overflows the stack, and nothing is quoted at length.
TEST_F(ScenarioRunnerTest, AHostileLineFailsWithAShortReport) {
    // The brackets balance, so depth is the reason for refusal and not a missing end.
    const std::string deepArray = std::string(100'000, '[') + std::string(100'000, ']');
    const struct {
        const char* name;
        std::string script;
        std::string reported;  // a part of the report
    } cases[] = {
        {"100k open groups", "expect-match UpPanel/gold_Txt " + std::string(100'000, '(') + "\n",
         "a pattern of 100000 characters; at most 2000"},
        {"groups nested past the limit",
         "expect-match UpPanel/gold_Txt " + std::string(60, '(') + "x" + std::string(60, ')') + "\n",
         "groups nested deeper than 50"},
        {"catastrophic backtracking",
         "type GiftPanel/input " + std::string(40, 'a') + "b\nexpect-match GiftPanel/input ^(a+)+$\n",
         "expected a match of /^(a+)+$/, actual \"" + std::string(40, 'a') + "b\""},
        {"a backreference", "expect-match UpPanel/gold_Txt (a)\\1\n", "the escape \\1 is not supported"},
        {"a lookahead", "expect-match UpPanel/gold_Txt (?=a)\n", "lookarounds and named groups are not supported"},
        {"a profile value 100k deep", "expect-profile /gold " + deepArray + "\n", "nested deeper than 64 levels"},
        {"a 10 MB line", "expect-text UpPanel/gold_Txt " + std::string(10'000'000, 'x') + "\n", "bytes in all)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Run(c.script));
        EXPECT_NE(report.find(c.reported), std::string::npos) << report.substr(0, 2000);
        // This bound is what the 10 MB line is for: its text has to be cut in the report, with a
        // note of the full size in its place.
        EXPECT_LT(report.size(), 2000u);
    }
}

// The expectation after quit is false, as gold starts at 0, so the run can pass only if that line
// is not reached.
TEST_F(ScenarioRunnerTest, QuitEndsTheRunThere) { EXPECT_TRUE(Run("quit\nexpect-text UpPanel/gold_Txt 金币:5\n")); }

}  // namespace
