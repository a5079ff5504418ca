#include "engine/Http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "support/LocalHttpServer.h"

namespace {

using namespace std::chrono_literals;
using Headers = std::vector<std::pair<std::string, std::string>>;

Headers Named(const engine::HttpResponse& response, const std::string& name) {
    Headers found;
    for (const auto& header : response.headers)
        if (header.first == name) found.push_back(header);
    return found;
}

TEST(HttpTest, GetReturnsStatusBodyAndHeadersAsSentInTheirOrder) {
    LocalHttpServer server;
    server.Get("/date", [](const httplib::Request&, httplib::Response& response) {
        response.status = 203;
        response.set_header("Date", "Tue, 22 Dec 2026 18:08:01 GMT");
        for (const char* value : {"third", "first", "second"}) response.set_header("X-Realm-Trace", value);
        response.set_header("x-MiXed-case", "  kept  inside  ");
        response.set_content("筑基", "text/plain; charset=utf-8");
    });
    const engine::HttpResponse response = engine::Http::Get(server.Url("/date"), 2s);

    ASSERT_TRUE(response.received()) << response.error;
    EXPECT_EQ(response.status, 203);
    EXPECT_EQ(response.body, "筑基");
    EXPECT_EQ(Named(response, "Date"), (Headers{{"Date", "Tue, 22 Dec 2026 18:08:01 GMT"}}));
    EXPECT_EQ(Named(response, "X-Realm-Trace"),
              (Headers{{"X-Realm-Trace", "third"}, {"X-Realm-Trace", "first"}, {"X-Realm-Trace", "second"}}));
    EXPECT_EQ(Named(response, "x-MiXed-case"), (Headers{{"x-MiXed-case", "kept  inside"}}));
}

TEST(HttpTest, AnErrorStatusIsStillAResponse) {
    LocalHttpServer server;
    const engine::HttpResponse response = engine::Http::Get(server.Url("/nowhere"), 2s);
    EXPECT_TRUE(response.received()) << response.error;
    EXPECT_EQ(response.status, 404);
}

struct FailureCase {
    const char* name;
    std::string (*url)(LocalHttpServer& plain, LocalHttpServer& tls);
    const char* errorMentions;
    friend std::ostream& operator<<(std::ostream& out, const FailureCase& c) { return out << c.name; }
};

class HttpFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(HttpFailureTest, GetEndsWithAnErrorAndNoResponse) {
    LocalHttpServer plain;
    LocalHttpServer tls(LocalHttpServer::Scheme::HttpsSelfSigned);
    plain.Get("/silent", [&plain](const httplib::Request&, httplib::Response&) { plain.Hold(); });
    tls.Get("/date", [](const httplib::Request&, httplib::Response& response) { response.set_content("x", "text/plain"); });

    const engine::HttpResponse response = engine::Http::Get(GetParam().url(plain, tls), 1000ms);
    EXPECT_FALSE(response.received());
    EXPECT_EQ(response.status, 0);
    EXPECT_TRUE(response.headers.empty());
    EXPECT_NE(response.error.find(GetParam().errorMentions), std::string::npos) << response.error;
}

INSTANTIATE_TEST_SUITE_P(
    Failures, HttpFailureTest,
    testing::Values(
        FailureCase{"ServerNeverAnswers", [](LocalHttpServer& s, LocalHttpServer&) { return s.Url("/silent"); },
                    "Timeout"},
        FailureCase{"ConnectionRefused",
                    [](LocalHttpServer&, LocalHttpServer&) {
                        return "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/";
                    },
                    "connect"},
        FailureCase{"UntrustedCertificate", [](LocalHttpServer&, LocalHttpServer& t) { return t.Url("/date"); },
                    "certificate"},
        FailureCase{"NotAWebScheme", [](LocalHttpServer&, LocalHttpServer&) { return std::string("file:///etc/hostname"); },
                    "rotocol"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HttpTest, APostToAClosedPortFinishesWithAnError) {
    const auto request = engine::Http::Post("http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/",
                                            "{}", "Content-Type: application/json", 2s);
    for (int i = 0; i < 1000 && !request->finished(); ++i) std::this_thread::sleep_for(5ms);
    ASSERT_TRUE(request->finished());
    EXPECT_FALSE(request->response().received());
    EXPECT_FALSE(request->response().error.empty());
}

}  // namespace
