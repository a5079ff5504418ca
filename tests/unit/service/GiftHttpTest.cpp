/*
 * Drives a running gift service over real sockets and checks what a client, a browser, a proxy or
 * an operator gets back, from status and headers to the access log and metrics. Well-formed
 * requests go through the fixture's helpers or an httplib client, while broken, silent or
 * pipelined ones go through a raw socket whose answers are reduced to a list of statuses. A test
 * that needs other limits copies the settings, changes the copy and calls Configure before it
 * connects. Codes that are minted but not stored answer 404, which several tests use as the sign
 * that a request got past the limits and was looked up.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <openssl/pem.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <regex>
#include <thread>

#include "engine/DateTime.h"
#include "service/GiftCode.h"
#include "support/SelfSignedCertificate.h"
#include "unit/service/GiftServiceFixture.h"

namespace {

using Kind = GiftDatabase::Kind;
using GiftHttpTest = GiftServiceFixture;
using namespace std::chrono_literals;

// A raw connection to the service, for clients that misbehave.
class RawClient {
public:
    // From 127.0.0.1, or from another loopback address.
    explicit RawClient(int port, const char* from = "127.0.0.1") : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
        // Binding before connecting fixes the address the server sees as the peer, which the tests
        // of per-address caps depend on. The port stays zero, so the kernel picks a free one.
        sockaddr_in local{};
        local.sin_family = AF_INET;
        inet_pton(AF_INET, from, &local.sin_addr);
        EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local), 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }

    // Everything the server sends until it closes the connection or is silent for `wait`.
    std::string Receive(std::chrono::milliseconds wait = std::chrono::milliseconds(2000)) {
        // The wait starts again after each piece received, so the whole call may take longer than
        // `wait`. A connection the server keeps open costs one full wait of silence at the end.
        std::string received;
        for (;;) {
            pollfd poll{fd_, POLLIN, 0};
            if (::poll(&poll, 1, static_cast<int>(wait.count())) <= 0) return received;
            char bytes[4096];
            const ssize_t got = recv(fd_, bytes, sizeof bytes, 0);
            if (got <= 0) return received;
            received.append(bytes, static_cast<size_t>(got));
        }
    }
    // Closing here is how a test gives a held connection back to the server.
    ~RawClient() { close(fd_); }

    // The server may already have closed the connection. MSG_NOSIGNAL turns that into a false
    // result, where a SIGPIPE would end the whole test program.
    bool Send(std::string_view bytes) {
        return send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    // Whether the server closes the connection within `wait` (after whatever answer it sends first).
    bool ClosedWithin(std::chrono::milliseconds wait) {
        // Unlike in Receive, the deadline is fixed once and each round polls for what is left of
        // it, so a server that keeps sending cannot stretch the wait.
        const auto until = std::chrono::steady_clock::now() + wait;
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            pollfd poll{fd_, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&poll, 1, static_cast<int>(left.count())) <= 0) return false;
            char bytes[512];
            // Zero is an orderly close and a negative result covers a reset: both count as closed.
            // Bytes that do arrive are dropped and the loop goes on.
            if (recv(fd_, bytes, sizeof bytes, MSG_DONTWAIT) <= 0) return true;
        }
    }

private:
    int fd_;
};

TEST_P(GiftHttpTest, EveryAnswerCarriesTheDateSoTheServiceServesAsTheDateServer) {
    httplib::Client client("127.0.0.1", port);
    // A page, an unknown path and a GET on a path meant for POST: the date has to be there
    // whatever the status, so the status is not checked.
    for (const char* path : {"/", "/no/such/path", GiftServer::REDEEM_PATH.c_str()}) {
        SCOPED_TRACE(path);
        const auto reply = client.Get(path);
        ASSERT_TRUE(reply);
        const std::string date = reply->get_header_value("Date");
        ASSERT_FALSE(date.empty());
        const auto parsed = engine::DateTime::ParseHttpDate(date);
        ASSERT_TRUE(parsed) << date;
    }
    // The two fixed instants pin the format, with day, hour, minute and second padded to two
    // digits: 6:04:05 in the morning is written 06:04:05.
    EXPECT_EQ(GiftServer::HttpDate(0), "Thu, 01 Jan 1970 00:00:00 GMT");
    EXPECT_EQ(GiftServer::HttpDate(1798178645), "Fri, 25 Dec 2026 06:04:05 GMT");
    // Exactly one, since a second Date line would leave a client to choose between them.
    EXPECT_EQ(Post(Body(GiftCode::Mint(""), "hero")).headers.count("Date"), 1u);
}

TEST_P(GiftHttpTest, BrowsersFromTheListedOriginsMayRedeemAndNoOthers) {
    GiftSettings changed = settings;
    changed.corsOrigins = {"https://play.example.org"};
    Configure(changed);
    httplib::Client client("127.0.0.1", port);
    for (const std::string& path : {GiftServer::REDEEM_PATH, GiftServer::STATUS_PATH}) {
        SCOPED_TRACE(path);
        // This is the preflight a browser sends before a cross-origin POST with a JSON body. The
        // answer names the asking origin itself.
        const auto allowed = client.Options(path.c_str(), {{"Origin", "https://play.example.org"},
                                                           {"Access-Control-Request-Method", "POST"},
                                                           {"Access-Control-Request-Headers", "content-type"}});
        ASSERT_TRUE(allowed);
        EXPECT_EQ(allowed->status, 204);
        EXPECT_EQ(allowed->get_header_value("Access-Control-Allow-Origin"), "https://play.example.org");
        EXPECT_NE(allowed->get_header_value("Access-Control-Allow-Methods").find("POST"), std::string::npos);
        EXPECT_EQ(allowed->get_header_value("Access-Control-Allow-Headers"), "Content-Type");
        const auto refused = client.Options(path.c_str(), {{"Origin", "https://evil.example.org"}});
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 403);
        EXPECT_FALSE(refused->has_header("Access-Control-Allow-Origin"));
    }

    const std::string code = Mint(1, "金币:5").front();
    const Reply fromPage = Post(Body(code, "hero"), {{"Origin", "https://play.example.org"}});
    EXPECT_EQ(fromPage.status, 200);
    EXPECT_EQ(fromPage.headers.find("Access-Control-Allow-Origin")->second, "https://play.example.org");
    // The status is left open here. What keeps the answer from the foreign page is the missing
    // header, because the browser then withholds the response from its script.
    const Reply fromElsewhere = Post(Body(code, "hero-2"), {{"Origin", "https://evil.example.org"}});
    EXPECT_EQ(fromElsewhere.headers.count("Access-Control-Allow-Origin"), 0u);
}

TEST_P(GiftHttpTest, TheAccessLogHasALinePerRequestAndNoSecret) {
    const std::string code = Mint(1, "金币:5").front();
    // A character id with a line break is refused, and its line in the log stays one line.
    const std::string forging = Body(code, "hero\n2026-01-01T00:00:00Z 6.6.6.6 POST / 200 redeemed");
    EXPECT_EQ(Post(forging).status, 400);
    const std::string body = Body(code, "hero");
    EXPECT_EQ(Post(body).status, 200);
    Post(Body(code, "hero", 0, CLIENT_ID, "wrong"));
    // With the server stopped first, no request is still under way when the lines are counted.
    StopServer();
    const std::string accessLog = AccessLogText();
    // Three posts make three lines. Had the line break in the forged id been written as it came,
    // there would be four.
    EXPECT_EQ(std::count(accessLog.begin(), accessLog.end(), '\n'), 3) << accessLog;
    EXPECT_NE(accessLog.find("400 malformed character=hero_2026"), std::string::npos) << accessLog;
    // The space after the name matters: it tells this entry from the forged one, which goes on as
    // hero_2026.
    EXPECT_NE(accessLog.find("200 redeemed character=hero "), std::string::npos) << accessLog;
    EXPECT_NE(accessLog.find("401 bad_signature"), std::string::npos) << accessLog;
    const std::string sign = nlohmann::json::parse(body)["sign"];
    // The code is looked for in both its forms, the one handed out to players and the one
    // GiftCode::Read gives back.
    for (const std::string& secret : {NONCE, sign, GiftCode::Read(code).value(), code})
        EXPECT_EQ(accessLog.find(secret), std::string::npos) << secret << " in " << accessLog;
    // Each request's time closes its line, in milliseconds with two decimals, such as 0.42ms.
    EXPECT_TRUE(std::regex_search(accessLog, std::regex(R"(\d+\.\d\dms\n)")));
}

TEST_P(GiftHttpTest, AnAddressOrACharacterThatAsksTooOftenIsSlowedDown) {
    GiftSettings changed = settings;
    changed.characterPerMinute = 1;
    changed.characterBurst = 3;
    Configure(changed);
    // Taken from the refusal itself, so the test follows if the service's status for it changes.
    const int refusedStatus = GiftRefusal::Of(GiftRefusal::Kind::TooManyRequests).status;
    // Status requests draw on the same allowance as redemptions.
    for (int i = 0; i < 3; ++i) {
        // A fresh code that was never stored: 404 means the limiter let the request through, and
        // the refused status means it did not. The burst of 3 covers the three rounds, and at one
        // a minute nothing worth counting is regained before the fourth.
        const std::string body = Body(GiftCode::Mint(""), "guesser");
        EXPECT_EQ((i == 1 ? Status(body) : Post(body)).status, 404);
    }
    EXPECT_EQ(Post(Body(GiftCode::Mint(""), "guesser")).status, refusedStatus);
    EXPECT_EQ(Status(Body(GiftCode::Mint(""), "guesser")).status, refusedStatus);
    // Another character is not held back by the first one's guesses.
    EXPECT_EQ(Post(Body(GiftCode::Mint(""), "player")).status, 404);

    changed.characterPerMinute = 0;
    changed.addressPerMinute = 1;
    changed.addressBurst = 5;
    Configure(changed);
    // Each round names another character, so when the sixth request is refused it is the address
    // that has used up its burst of 5.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Post(Body(GiftCode::Mint(""), "c" + std::to_string(i))).status, 404);
    EXPECT_EQ(Post(Body(GiftCode::Mint(""), "c9")).status, refusedStatus);
    EXPECT_EQ(Status(Body(GiftCode::Mint(""), "c9")).status, refusedStatus);
    // The body is not valid JSON, yet the answer is the limiter's and not a 400: the address is
    // counted before the body is judged.
    EXPECT_EQ(Post("not even JSON").status, refusedStatus);
}

TEST_P(GiftHttpTest, ASlowClientIsCutOffAtItsTimeout) {
    GiftSettings changed = settings;
    changed.readTimeoutSeconds = 1;
    changed.requestTimeoutSeconds = 2;
    Configure(changed);
    // Silent in the middle of its headers: the read timeout.
    RawClient silent(port);
    // The blank line that ends the headers is missing, so the server is left waiting for more.
    ASSERT_TRUE(silent.Send("POST " + GiftServer::REDEEM_PATH + " HTTP/1.1\r\nHost: x\r\n"));
    EXPECT_TRUE(silent.ClosedWithin(5s));
    // A byte every 300 ms never trips the read timeout: the whole request's deadline cuts it off.
    RawClient trickling(port);
    // The padding makes the request longer than 100 bytes. At one byte every 300 ms it would take
    // over 30 seconds, far beyond the 2 second deadline, which falls after about seven bytes.
    const std::string request =
        "POST " + GiftServer::REDEEM_PATH + " HTTP/1.1\r\nHost: x\r\nX-Padding: " + std::string(100, 'a') + "\r\n\r\n";
    bool closed = false;
    for (size_t i = 0; i < request.size() && !closed; ++i) {
        trickling.Send(request.substr(i, 1));
        // This call is also the pause between two bytes: it waits the full 300 ms unless the
        // server closes first.
        closed = trickling.ClosedWithin(300ms);
    }
    EXPECT_TRUE(closed);
    // The service still answers others.
    EXPECT_EQ(Post(Body(GiftCode::Mint(""), "hero")).status, 404);
}

// The status of every answer in what a connection received, in order.
std::vector<int> Statuses(const std::string& received) {
    std::vector<int> statuses;
    // The offset 9 is the length of "HTTP/1.1 ", so atoi starts at the status and stops at the
    // space behind it: "HTTP/1.1 404 Not Found" gives 404.
    for (size_t at = received.find("HTTP/1.1 "); at != std::string::npos; at = received.find("HTTP/1.1 ", at + 1))
        statuses.push_back(std::atoi(received.c_str() + at + 9));
    return statuses;
}

TEST_P(GiftHttpTest, RequestsOutsideTheLimitsOrTheStandardAreRefusedWithTheirStatus) {
    const std::string code = Mint(1, "金币:5").front();
    const std::string body = Body(code, "hero");
    const std::string post = "POST " + GiftServer::REDEEM_PATH + " HTTP/1.1\r\nHost: x\r\n";
    std::string manyLines;
    // Counting up to and including the limit gives one line more than allowed, even before the
    // Host line is added.
    for (size_t i = 0; i <= settings.maxHeaderLines; ++i) manyLines += "X-Line-" + std::to_string(i) + ": a\r\n";
    // Chunk sizes are written in hexadecimal: 1000 announces 0x1000, or 4096, bytes of data.
    const std::string chunk = "1000\r\n" + std::string(0x1000, ' ') + "\r\n";
    std::string chunkedBody;
    // Adds chunks until their data passes the limit. With a limit of 10000, say, the rounds at 0,
    // 4096 and 8192 would give three chunks and 12288 bytes.
    for (size_t data = 0; data <= settings.maxBodyBytes; data += 0x1000) chunkedBody += chunk;
    const struct {
        const char* what;
        std::string request;
        int status;
    } cases[] = {
        {"a chunked body over the limit", post + "Transfer-Encoding: chunked\r\n\r\n" + chunkedBody + "0\r\n\r\n", 413},
        {"a header over its size", post + "X-Big: " + std::string(settings.maxHeaderBytes, 'a') + "\r\n\r\n", 431},
        {"more header lines than allowed", post + manyLines + "\r\n", 431},
        {"two different lengths",
         post + "Content-Length: " + std::to_string(body.size()) + "\r\nContent-Length: 5\r\n\r\n" + body, 400},
        {"a length beside chunked", post + "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 400},
        {"a transfer coding that is not chunked", post + "Transfer-Encoding: gzip\r\n\r\n" + body, 400},
        {"no request line", "\x16\x03\x01 not http\r\n\r\n", 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RawClient client(port);
        // The result is ignored on purpose: the server may refuse and close before it has taken in
        // the whole request.
        client.Send(c.request);
        // One status exactly. If the server went on to read the bytes left after a refused request
        // as a request of their own, a second status would show up here.
        EXPECT_EQ(Statuses(client.Receive()), std::vector<int>{c.status});
    }
    // Nothing was redeemed by the refused requests. The same body then succeeds, which shows that
    // it was the framing around it that was refused.
    EXPECT_TRUE(store->Redemptions().empty());
    EXPECT_EQ(Post(body).status, 200);
}

TEST_P(GiftHttpTest, PipelinedRequestsAreEachAnsweredInOrder) {
    const std::string code = Mint(1, "金币:5").front();
    const std::string body = Body(code, "hero");
    // The length has to be exact, because the next request in the pipeline begins right behind the
    // body.
    const std::string redeem = "POST " + GiftServer::REDEEM_PATH +
                               " HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
                               body;
    RawClient client(port);
    client.Send("GET /no/such/path HTTP/1.1\r\nHost: x\r\n\r\n" + redeem + redeem +
                "GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    // The second redemption finds the code used by the same character, hence 409 after 200. The
    // last request asks for a close, so Receive ends without waiting out its silence. The
    // parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(Statuses(client.Receive()), (std::vector<int>{404, 200, 409, 200}));

    // As many as the connection takes in: each answered in turn, none deeper than the last.
    constexpr size_t kMany = 999;
    std::string many;
    // Starting at 1 leaves room for the closing request below, so 998 and 1 make kMany.
    for (size_t i = 1; i < kMany; ++i) many += "GET / HTTP/1.1\r\n\r\n";
    many += "GET / HTTP/1.1\r\nConnection: close\r\n\r\n";
    RawClient busy(port);
    busy.Send(many);
    // Parentheses make a vector of 999 times 200; braces would make one of the two numbers 999 and
    // 200.
    EXPECT_EQ(Statuses(busy.Receive()), std::vector<int>(kMany, 200));
}

// More silent connections than the service has workers, each within its address's cap, leave
// the players' requests answered.
TEST_P(GiftHttpTest, MoreSilentConnectionsThanWorkersDelayNoPlayer) {
    constexpr int kAddresses = 3;
    const auto perAddress = static_cast<int>(settings.maxConnectionsPerAddress);
    // The premise of the test: if the settings gave the service as many workers as there are
    // silent connections, the answers below would prove nothing.
    ASSERT_GT(kAddresses * perAddress, static_cast<int>(settings.workers));
    // Held through pointers because a copy of a RawClient would share its descriptor and close it
    // twice. They stay open until the test ends, so the redemptions below run beside them.
    std::vector<std::unique_ptr<RawClient>> silent;
    for (int a = 0; a < kAddresses; ++a) {
        const std::string from = "127.0.4." + std::to_string(a + 1);
        for (int i = 0; i < perAddress; ++i) silent.push_back(std::make_unique<RawClient>(port, from.c_str()));
    }
    // Give the server the moment to admit them.
    std::this_thread::sleep_for(100ms);
    const std::string code = Mint(1, "金币:5").front();
    EXPECT_EQ(Post(Body(code, "hero")).status, 200);
    EXPECT_EQ(Post(Body(code, "hero")).status, 409);
}

TEST_P(GiftHttpTest, ConnectionsOverTheCapOfAnAddressAreClosedAndOthersStillServed) {
    GiftSettings changed = settings;
    changed.maxConnectionsPerAddress = 3;
    Configure(changed);
    std::vector<std::unique_ptr<RawClient>> held;
    for (int i = 0; i < 3; ++i) held.push_back(std::make_unique<RawClient>(port, "127.0.0.3"));
    // Give the server the moment to admit them.
    std::this_thread::sleep_for(100ms);
    // The constructor still expects connect to succeed: going over the cap shows as a close
    // afterwards, not as a failed connect.
    RawClient over(port, "127.0.0.3");
    EXPECT_TRUE(over.ClosedWithin(2s));
    EXPECT_EQ(Post(Body(GiftCode::Mint(""), "hero")).status, 404);
    // Destroying one client closes its socket and frees a place. The pause gives the server time
    // to notice before the next connection from that address.
    held.pop_back();
    std::this_thread::sleep_for(100ms);
    RawClient again(port, "127.0.0.3");
    again.Send("GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(Statuses(again.Receive()), std::vector<int>{200});
}

TEST_P(GiftHttpTest, BehindAProxyTheAddressIsTheLastHopOfEveryForwardedLine) {
    GiftSettings changed = settings;
    changed.trustForwardedFor = true;
    changed.addressPerMinute = 1;
    changed.addressBurst = 1;
    Configure(changed);
    const int refused = GiftRefusal::Of(GiftRefusal::Kind::TooManyRequests).status;
    // The client writes the first line and the front of the last; the proxy appends what it saw.
    const httplib::Headers first = {{"X-Forwarded-For", "6.6.6.1"}, {"X-Forwarded-For", "6.6.6.2, 10.0.0.7"}};
    const httplib::Headers forged = {{"X-Forwarded-For", "6.6.6.3"}, {"X-Forwarded-For", "6.6.6.4,10.0.0.7"}};
    const httplib::Headers other = {{"X-Forwarded-For", "10.0.0.8"}};
    EXPECT_EQ(Post(Body(GiftCode::Mint(""), "a"), first).status, 404);
    EXPECT_EQ(Post(Body(GiftCode::Mint(""), "b"), forged).status, refused);
    EXPECT_EQ(Post(Body(GiftCode::Mint(""), "c"), other).status, 404);
    StopServer();
    EXPECT_NE(AccessLogText().find(" 10.0.0.7 POST "), std::string::npos) << AccessLogText();
}

TEST_P(GiftHttpTest, TheHealthAndMetricsPagesTellTheOperatorHowTheServiceFares) {
    Post(Body(GiftCode::Mint(""), "hero"));
    httplib::Client client("127.0.0.1", port);
    const auto healthy = client.Get(GiftServer::HEALTH_PATH);
    ASSERT_TRUE(healthy);
    EXPECT_EQ(healthy->status, 200);
    const auto metrics = client.Get(GiftServer::METRICS_PATH);
    ASSERT_TRUE(metrics);
    EXPECT_EQ(metrics->status, 200);
    // Entries that end in a space check that the metric is there with some value; those that end
    // in a number check the value too. The single post above makes the count 1.
    for (const char* line :
         {"xiuxian_gift_requests_total{status=\"404\",outcome=\"unknown_code\"} 1",
          "xiuxian_gift_request_duration_seconds_count ", "xiuxian_gift_open_connections ",
          "xiuxian_gift_database_connections_max ", "xiuxian_gift_limiter_drops_total{limiter=\"address\"} 0"})
        EXPECT_NE(metrics->body.find(line), std::string::npos) << line << "\n" << metrics->body;
    // With this table out of reach the health page has to report 503, although the server itself
    // still answers. It is renamed back before the service is configured again.
    database->Connect()->Run("ALTER TABLE gift_schema RENAME TO gift_schema_away");
    const auto unhealthy = client.Get(GiftServer::HEALTH_PATH);
    ASSERT_TRUE(unhealthy);
    EXPECT_EQ(unhealthy->status, 503);
    database->Connect()->Run("ALTER TABLE gift_schema_away RENAME TO gift_schema");

    GiftSettings changed = settings;
    // The test's own address is not on the list, so it gets the 404 of an unknown path, which does
    // not reveal that the page exists.
    changed.metricsFrom = {"10.0.0.1"};
    Configure(changed);
    const auto hidden = httplib::Client("127.0.0.1", port).Get(GiftServer::METRICS_PATH);
    ASSERT_TRUE(hidden);
    EXPECT_EQ(hidden->status, 404);
}

// PEM files of a fresh self-signed certificate for 127.0.0.1 and its key, removed at the end.
class CertificateFiles {
public:
    explicit CertificateFiles(const std::filesystem::path& stem)
        : certificate_(stem.string() + ".crt"), key_(stem.string() + ".key") {
        // The certificate and key are needed just until both files are written; from then on the
        // files stand for them.
        const SelfSignedCertificate made;
        std::FILE* certificate = std::fopen(certificate_.c_str(), "w");
        std::FILE* key = std::fopen(key_.c_str(), "w");
        EXPECT_EQ(PEM_write_X509(certificate, made.certificate()), 1);
        // The null cipher and password arguments write the key unencrypted, so it can be loaded
        // without a passphrase.
        EXPECT_EQ(PEM_write_PrivateKey(key, made.key(), nullptr, nullptr, 0, nullptr, nullptr), 1);
        // Closing flushes the files, so they are complete when the constructor returns and a
        // server may read them.
        std::fclose(certificate);
        std::fclose(key);
    }
    ~CertificateFiles() {
        std::filesystem::remove(certificate_);
        std::filesystem::remove(key_);
    }
    const std::string& certificate() const { return certificate_; }
    const std::string& key() const { return key_; }

private:
    std::string certificate_;
    std::string key_;
};

TEST_P(GiftHttpTest, WithACertificateAndItsKeyTheServiceAnswersOverHttpsAlone) {
    const CertificateFiles files(logFile);
    GiftSettings changed = settings;
    changed.certificate = files.certificate();
    changed.privateKey = files.key();
    Configure(changed);
    EXPECT_TRUE(server->BaseUrl().starts_with("https://127.0.0.1:")) << server->BaseUrl();

    httplib::SSLClient client("127.0.0.1", port);
    // A self-signed certificate is its own issuer, so the client can check the server against the
    // very file the server uses.
    client.set_ca_cert_path(files.certificate().c_str());
    client.enable_server_certificate_verification(true);
    const std::string code = Mint(1, "金币:7").front();
    const auto reply = client.Post(GiftServer::REDEEM_PATH, Body(code, "hero"), "application/json");
    ASSERT_TRUE(reply) << httplib::to_string(reply.error());
    EXPECT_EQ(reply->status, 200) << reply->body;
    EXPECT_FALSE(reply->get_header_value("Date").empty());
    // Plain HTTP on the same port gets no answer.
    EXPECT_FALSE(httplib::Client("127.0.0.1", port).Get("/"));

    // Based on the unchanged settings, with a certificate path that does not exist. The
    // constructor has to throw, not fall back to plain HTTP.
    GiftSettings missing = settings;
    missing.certificate = files.certificate() + ".missing";
    missing.privateKey = files.key();
    EXPECT_THROW(GiftServer(*store, missing, *log), std::runtime_error);
}

// Runs each test of the suite once on SQLite and once on PostgreSQL.
INSTANTIATE_TEST_SUITE_P(Http, GiftHttpTest, testing::Values(Kind::Sqlite, Kind::Postgres), DatabaseName);

}  // namespace
