/*
 * Checks what ConstValue::GetNetDateTime makes of a date server's answers, using a local HTTP
 * server that the date_server_url setting points to. Answer installs the reply and sets the
 * address; the tests then compare the result with ParseHttpDate or with the zero DateTime that
 * marks a failure, and count the requests the server saw. The last tests open a NetDateMoment,
 * within which several readers share one request.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Settings.h"
#include "game/tool/ConstValue.h"
#include "game/tool/NetDateMoment.h"
#include "support/LocalHttpServer.h"

namespace {

constexpr const char* kDate = "Tue, 22 Dec 2026 18:08:01 GMT";

// One way the date server answers: its headers, in this order, and its status.
struct ServerAnswer {
    // Shown by SCOPED_TRACE, so a failure tells which row of the table it came from.
    const char* name;
    // A vector of pairs keeps both the order and repeated names, which the tests on picking a
    // header depend on.
    std::vector<std::pair<std::string, std::string>> headers;
    int status;
};

class NetDateTime : public testing::Test {
protected:
    // The setting is static and outlives the fixture's server, so the address of a server about to
    // go is not left behind for later tests.
    void TearDown() override { engine::Settings::Set("date_server_url", "http://127.0.0.1:9/"); }

    // The date server answers with these headers, in this order, and this status.
    void Answer(std::vector<std::pair<std::string, std::string>> headers, int status = 200) {
        // The handler runs after Answer has returned, so it owns the headers and holds its own
        // copy of the status.
        server.Get("/", [headers = std::move(headers), status](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            for (const auto& [name, value] : headers) response.set_header(name, value);
        });
        engine::Settings::Set("date_server_url", server.Url());
    }

    LocalHttpServer server;
};

TEST_F(NetDateTime, ReadsTheDateHeaderAsLocalTime) {
    Answer({{"Date", kDate}});
    const engine::DateTime now = ConstValue::GetNetDateTime();
    // The expected value comes from parsing the same text, so the test does not depend on the
    // machine's time zone. The next check rules out the zero value that would mean a failure.
    EXPECT_EQ(now, engine::DateTime::ParseHttpDate(kDate).value());
    EXPECT_NE(now, engine::DateTime{});
    EXPECT_EQ(server.Requests().size(), 1u) << "one request per call";
}

TEST_F(NetDateTime, TakesTheFirstHeaderNamedExactlyDate) {
    // The lower-case name comes first and must be passed over; the last header has the right name
    // but comes second among those.
    Answer({{"date", "Mon, 01 Jan 2024 00:00:00 GMT"}, {"Date", kDate}, {"Date", "Wed, 23 Dec 2026 00:00:00 GMT"}});
    EXPECT_EQ(ConstValue::GetNetDateTime(), engine::DateTime::ParseHttpDate(kDate).value());
}

TEST_F(NetDateTime, EveryFailureGivesTheZeroDateTime) {
    // The rows with status 500 and 404 carry a valid date, so only the status can make them fail.
    const ServerAnswer answers[] = {
        {"no Date header", {{"Server", "stand-in"}}, 200},
        {"the name in lower case only", {{"date", kDate}}, 200},
        {"a value that is no HTTP date", {{"Date", "yesterday"}}, 200},
        {"an error status", {{"Date", kDate}}, 500},
        {"not found", {{"Date", kDate}}, 404},
    };
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.name);
        Answer(answer.headers, answer.status);
        EXPECT_EQ(ConstValue::GetNetDateTime(), engine::DateTime{});
    }
}

TEST_F(NetDateTime, AServerSilentPastOneSecondGivesTheZeroDateTime) {
    server.Get("/", [this](const httplib::Request&, httplib::Response& response) {
        // The valid header is set only after the wait, so a zero result shows that the caller gave
        // up before the answer came.
        server.Hold(std::chrono::milliseconds(1600));
        response.set_header("Date", kDate);
    });
    engine::Settings::Set("date_server_url", server.Url());
    EXPECT_EQ(ConstValue::GetNetDateTime(), engine::DateTime{});
}

TEST_F(NetDateTime, AnUnreachableOrMissingServerGivesTheZeroDateTime) {
    engine::Settings::Set("date_server_url", "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/");
    EXPECT_EQ(ConstValue::GetNetDateTime(), engine::DateTime{});
    engine::Settings::Set("date_server_url", "");
    EXPECT_EQ(ConstValue::GetNetDateTime(), engine::DateTime{});
}

TEST_F(NetDateTime, WithinAMomentTheServerIsAskedOnceAndLaterReadersGetItsAnswerAdvanced) {
    Answer({{"Date", kDate}});
    const engine::DateTime answer = engine::DateTime::ParseHttpDate(kDate).value();
    constexpr int64_t kPauseMs = 30;
    {
        const NetDateMoment moment;
        // Taken before the first read, so spent covers the whole time between the two reads and is
        // an upper bound for the advance; the pause of 30 ms is the lower one.
        const auto before = std::chrono::steady_clock::now();
        const engine::DateTime first = ConstValue::GetNetDateTime();
        std::this_thread::sleep_for(std::chrono::milliseconds(kPauseMs));
        const engine::DateTime second = ConstValue::GetNetDateTime();
        const auto spent =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - before);
        EXPECT_EQ(server.Requests().size(), 1u);
        EXPECT_EQ(first, answer) << "the first reader gets the answer as it came";
        EXPECT_GE(second.ticks() - first.ticks(), kPauseMs) << "advanced by the time since";
        EXPECT_LE(second.ticks() - first.ticks(), spent.count());
    }
    // The block above has closed the moment, so this value is a fresh answer, not one advanced by
    // the time passed.
    EXPECT_EQ(ConstValue::GetNetDateTime(), answer);
    EXPECT_EQ(server.Requests().size(), 2u) << "after the moment, a call asks again";
}

TEST_F(NetDateTime, AMomentOpenedInsideAnotherJoinsIt) {
    Answer({{"Date", kDate}});
    const NetDateMoment outer;
    ConstValue::GetNetDateTime();
    {
        const NetDateMoment inner;
        ConstValue::GetNetDateTime();
    }
    // This third read comes after the inner moment has ended; a new request here would show that
    // it had closed the outer one too.
    ConstValue::GetNetDateTime();
    EXPECT_EQ(server.Requests().size(), 1u) << "the inner moment neither asks again nor ends the outer one";
}

TEST_F(NetDateTime, WithinAMomentWithoutAnAnswerEveryReaderGetsTheZeroDateTime) {
    const ServerAnswer answers[] = {
        {"no Date header", {{"Server", "stand-in"}}, 200},
        {"an error status", {{"Date", kDate}}, 500},
    };
    // Counts across the rounds because the server's request list keeps growing: 1 after the first
    // round, 2 after the second, though each round reads twice.
    size_t asked = 0;
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.name);
        Answer(answer.headers, answer.status);
        // Lives for one round of the loop, so the next row starts with no remembered answer.
        const NetDateMoment moment;
        EXPECT_EQ(ConstValue::GetNetDateTime(), engine::DateTime{});
        // Gives an answer that was wrongly advanced time to differ from zero.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_EQ(ConstValue::GetNetDateTime(), engine::DateTime{}) << "the zero date-time is not advanced";
        EXPECT_EQ(server.Requests().size(), ++asked);
    }
}

}  // namespace
