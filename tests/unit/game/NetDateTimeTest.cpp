#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Settings.h"
#include "game/tool/ConstValue.h"
#include "support/LocalHttpServer.h"

namespace {

constexpr const char* kDate = "Tue, 22 Dec 2026 18:08:01 GMT";

class NetDateTime : public testing::Test {
protected:
    void TearDown() override { engine::Settings::Set("date_server_url", "http://127.0.0.1:9/"); }

    // The date server answers with these headers, in this order, and this status.
    void Answer(std::vector<std::pair<std::string, std::string>> headers, int status = 200) {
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
    EXPECT_EQ(now, engine::DateTime::ParseHttpDate(kDate).value());
    EXPECT_NE(now, engine::DateTime{});
    EXPECT_EQ(server.Requests().size(), 1u) << "one request per call";
}

TEST_F(NetDateTime, TakesTheFirstHeaderNamedExactlyDate) {
    Answer({{"date", "Mon, 01 Jan 2024 00:00:00 GMT"}, {"Date", kDate}, {"Date", "Wed, 23 Dec 2026 00:00:00 GMT"}});
    EXPECT_EQ(ConstValue::GetNetDateTime(), engine::DateTime::ParseHttpDate(kDate).value());
}

TEST_F(NetDateTime, EveryFailureGivesTheZeroDateTime) {
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> headers;
        int status;
    } answers[] = {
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

}  // namespace
