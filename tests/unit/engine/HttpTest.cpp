/*
 * Runs real HTTP requests against servers on this machine. Get blocks and hands back status and
 * headers without the body, while Post returns a request object that is polled until finished and
 * then holds the body, up to a fixed limit. Both report a failed transfer through the response's
 * error text rather than an exception, and an error status from the server still counts as
 * received. Each server is a local of its test, so it must outlive the request made to it.
 */
#include "engine/Http.h"
#include "engine/HttpTransfer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "support/CaseName.h"
#include "support/LocalHttpServer.h"

namespace {

using namespace std::chrono_literals;
using Headers = std::vector<std::pair<std::string, std::string>>;

// Keeps the order of arrival and compares names exactly, so a header whose name had changed case
// would not be found.
Headers Named(const engine::HttpResponse& response, const std::string& name) {
    Headers found;
    for (const auto& header : response.headers)
        if (header.first == name) found.push_back(header);
    return found;
}

TEST(HttpTest, GetReturnsStatusAndHeadersAsSentInTheirOrderAndLeavesTheBodyUnread) {
    LocalHttpServer server;
    server.Get("/date", [](const httplib::Request&, httplib::Response& response) {
        // A status other than the usual 200 shows that the number comes from the server.
        response.status = 203;
        response.set_header("Date", "Tue, 22 Dec 2026 18:08:01 GMT");
        // The values are out of alphabetical order, so sorting them or merging the three headers
        // into one would fail the check below.
        for (const char* value : {"third", "first", "second"}) response.set_header("X-Realm-Trace", value);
        // The blanks around a value are dropped and the two inside it stay.
        response.set_header("x-MiXed-case", "  kept  inside  ");
        response.set_content("筑基", "text/plain; charset=utf-8");
    });
    const engine::HttpResponse response = engine::Http::Get(server.Url("/date"), 2s);

    ASSERT_TRUE(response.received()) << response.error;
    EXPECT_EQ(response.status, 203);
    // The server did send text, so an empty body here means Get left it out.
    EXPECT_EQ(response.body, "");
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

// A body of `bytes` bytes, made as it is sent.
void ServeBodyOf(httplib::Response& response, size_t bytes) {
    // An empty body has no bytes for a provider to make, so it is set directly.
    if (bytes == 0) return response.set_content("", "text/plain");
    response.set_content_provider(bytes, "text/plain", [](size_t offset, size_t length, httplib::DataSink& sink) {
        // A chunk is at most 64 KiB, so even a 100 MiB body is not held in memory whole. The
        // letter follows the offset: 0 gives 'a', and 65536, which leaves 16 when divided by 26,
        // gives 'q'.
        const std::string chunk(std::min<size_t>(length, size_t{64} * 1024), static_cast<char>('a' + offset % 26));
        return sink.write(chunk.data(), chunk.size());
    });
}

TEST(HttpTest, GetStopsAtTheHeadersOfAHugeBody) {
    LocalHttpServer server;
    server.Get("/date", [](const httplib::Request&, httplib::Response& response) {
        response.set_header("Date", "Tue, 22 Dec 2026 18:08:01 GMT");
        // 100 MiB, far more than the headers, so reading on past them would show in the body's
        // size.
        ServeBodyOf(response, size_t{100} << 20);
    });
    const engine::HttpResponse response = engine::Http::Get(server.Url("/date"), 5s);
    ASSERT_TRUE(response.received()) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(Named(response, "Date"), (Headers{{"Date", "Tue, 22 Dec 2026 18:08:01 GMT"}}));
    EXPECT_TRUE(response.body.empty()) << response.body.size() << " bytes read";
}

// Sends a POST and waits for its end by polling. The 2000 sleeps of 5 ms give it at least 10 s,
// twice the request's own limit of 5 s, so a timeout inside the request is seen as its error and
// not as a failed wait. The check is an EXPECT because gtest's ASSERT macros need a function
// returning void.
engine::HttpResponse Posted(const std::string& url) {
    const auto request = engine::Http::Post(url, "{}", "Content-Type: application/json", 5s);
    for (int i = 0; i < 2000 && !request->finished(); ++i) std::this_thread::sleep_for(5ms);
    EXPECT_TRUE(request->finished());
    return request->response();
}

TEST(HttpTest, APostBodyIsReadUpToItsLimitAndALongerOneIsAFailedTransfer) {
    struct Case {
        size_t bytes;
        bool received;
    };
    constexpr size_t kLimit = engine::HttpTransfer::kMostBodyBytes;
    // Pins the limit at 1048576 bytes, which the "1 MiB" in the expected error relies on.
    ASSERT_EQ(kLimit, size_t{1} << 20);
    // The limit is inclusive: 1048576 bytes arrive and 1048577 fail. The first case shows that an
    // empty body is a success too.
    for (const Case& c : {Case{0, true}, Case{kLimit, true}, Case{kLimit + 1, false}, Case{size_t{100} << 20, false}}) {
        SCOPED_TRACE(c.bytes);
        LocalHttpServer server;
        server.Post("/gift",
                    [&c](const httplib::Request&, httplib::Response& response) { ServeBodyOf(response, c.bytes); });
        const engine::HttpResponse response = Posted(server.Url("/gift"));
        EXPECT_EQ(response.received(), c.received) << response.error;
        if (c.received) {
            EXPECT_EQ(response.body.size(), c.bytes);
        } else {
            // A body over the limit is dropped whole; its first part is not handed over.
            EXPECT_TRUE(response.body.empty());
            EXPECT_NE(response.error.find("longer than 1 MiB"), std::string::npos) << response.error;
        }
    }
}

// One way for a transfer to fail. The address comes from a function because the servers' ports are
// known only once they run, inside the test.
struct FailureCase {
    const char* name;
    std::string (*url)(LocalHttpServer& plain, LocalHttpServer& tls);
    const char* errorMentions;
    friend std::ostream& operator<<(std::ostream& out, const FailureCase& c) { return out << c.name; }
};

class HttpFailureTest : public testing::TestWithParam<FailureCase> {};

// Starts both servers for each case, whichever one the address uses, and gives the request one
// second. Status 0 together with empty headers sets these failures apart from an answer such as
// 404.
TEST_P(HttpFailureTest, GetEndsWithAnErrorAndNoResponse) {
    LocalHttpServer plain;
    LocalHttpServer tls(LocalHttpServer::Scheme::HttpsSelfSigned);
    plain.Get("/silent", [&plain](const httplib::Request&, httplib::Response&) { plain.Hold(); });
    tls.Get("/date",
            [](const httplib::Request&, httplib::Response& response) { response.set_content("x", "text/plain"); });

    const engine::HttpResponse response = engine::Http::Get(GetParam().url(plain, tls), 1000ms);
    EXPECT_FALSE(response.received());
    EXPECT_EQ(response.status, 0);
    EXPECT_TRUE(response.headers.empty());
    EXPECT_NE(response.error.find(GetParam().errorMentions), std::string::npos) << response.error;
}

// Errors are matched by a fragment, as the full wording is the transfer library's. "rotocol" lacks
// its first letter so that it fits both "Protocol" and "protocol".
INSTANTIATE_TEST_SUITE_P(
    Failures, HttpFailureTest,
    testing::Values(FailureCase{"ServerNeverAnswers",
                                [](LocalHttpServer& plain, LocalHttpServer&) { return plain.Url("/silent"); },
                                "Timeout"},
                    FailureCase{"ConnectionRefused",
                                [](LocalHttpServer&, LocalHttpServer&) {
                                    return "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/";
                                },
                                "connect"},
                    FailureCase{"UntrustedCertificate",
                                [](LocalHttpServer&, LocalHttpServer& tls) { return tls.Url("/date"); }, "certificate"},
                    FailureCase{"NotAWebScheme",
                                [](LocalHttpServer&, LocalHttpServer&) { return std::string("file:///etc/hostname"); },
                                "rotocol"}),
    CaseName{});

// The same failure through Post: a refused connection must still bring the request to finished, or
// a caller polling it would wait for ever.
TEST(HttpTest, APostToAClosedPortFinishesWithAnError) {
    const auto request = engine::Http::Post("http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/",
                                            "{}", "Content-Type: application/json", 2s);
    for (int i = 0; i < 1000 && !request->finished(); ++i) std::this_thread::sleep_for(5ms);
    // An ASSERT, since the response is worth reading only after the request has finished.
    ASSERT_TRUE(request->finished());
    EXPECT_FALSE(request->response().received());
    EXPECT_FALSE(request->response().error.empty());
}

}  // namespace
