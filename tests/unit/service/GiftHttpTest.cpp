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
    explicit RawClient(int port) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    ~RawClient() { close(fd_); }

    bool Send(std::string_view bytes) { return send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size()); }
    // Whether the server closes the connection within `wait` (after whatever answer it sends first).
    bool ClosedWithin(std::chrono::milliseconds wait) {
        const auto until = std::chrono::steady_clock::now() + wait;
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            pollfd poll{fd_, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&poll, 1, static_cast<int>(left.count())) <= 0) return false;
            char bytes[512];
            if (recv(fd_, bytes, sizeof bytes, MSG_DONTWAIT) <= 0) return true;
        }
    }

private:
    int fd_;
};

TEST_P(GiftHttpTest, EveryAnswerCarriesTheDateSoTheServiceServesAsTheDateServer) {
    httplib::Client client("127.0.0.1", port);
    for (const char* path : {"/", "/no/such/path", GiftServer::REDEEM_PATH.c_str()}) {
        SCOPED_TRACE(path);
        const auto reply = client.Get(path);
        ASSERT_TRUE(reply);
        const std::string date = reply->get_header_value("Date");
        ASSERT_FALSE(date.empty());
        const auto parsed = engine::DateTime::ParseHttpDate(date);
        ASSERT_TRUE(parsed) << date;
    }
    EXPECT_EQ(GiftServer::HttpDate(0), "Thu, 01 Jan 1970 00:00:00 GMT");
    EXPECT_EQ(GiftServer::HttpDate(1798178645), "Fri, 25 Dec 2026 06:04:05 GMT");
    EXPECT_EQ(Post(Body(GiftCode::Mint(""), "hero")).headers.count("Date"), 1u);
}

TEST_P(GiftHttpTest, BrowsersFromTheListedOriginsMayRedeemAndNoOthers) {
    GiftSettings changed = settings;
    changed.corsOrigins = {"https://play.example.org"};
    Configure(changed);
    httplib::Client client("127.0.0.1", port);
    for (const std::string& path : {GiftServer::REDEEM_PATH, GiftServer::STATUS_PATH}) {
        SCOPED_TRACE(path);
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
    const Reply fromElsewhere = Post(Body(code, "hero-2"), {{"Origin", "https://evil.example.org"}});
    EXPECT_EQ(fromElsewhere.headers.count("Access-Control-Allow-Origin"), 0u);
}

TEST_P(GiftHttpTest, TheAccessLogHasALinePerRequestAndNoSecret) {
    const std::string code = Mint(1, "金币:5").front();
    const std::string body = Body(code, "hero\n2026-01-01T00:00:00Z 6.6.6.6 POST / 200 redeemed");
    Post(body);
    Post(Body(code, "hero", 0, CLIENT_ID, "wrong"));
    StopServer();
    const std::string log = AccessLogText();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
    EXPECT_NE(log.find("200 redeemed character=hero_2026"), std::string::npos) << log;
    EXPECT_NE(log.find("401 bad_signature"), std::string::npos) << log;
    const std::string sign = nlohmann::json::parse(body)["sign"];
    for (const std::string& secret : {NONCE, sign, GiftCode::Read(code).value(), code})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret << " in " << log;
    EXPECT_TRUE(std::regex_search(log, std::regex(R"(\d+\.\d\dms\n)")));
}

TEST_P(GiftHttpTest, AnAddressOrACharacterThatAsksTooOftenIsSlowedDown) {
    GiftSettings changed = settings;
    changed.characterPerMinute = 1;
    changed.characterBurst = 3;
    Configure(changed);
    const int refusedStatus = GiftRefusal::Of(GiftRefusal::Kind::TooManyRequests).status;
    // Status requests draw on the same allowance as redemptions.
    for (int i = 0; i < 3; ++i) {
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
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Post(Body(GiftCode::Mint(""), "c" + std::to_string(i))).status, 404);
    EXPECT_EQ(Post(Body(GiftCode::Mint(""), "c9")).status, refusedStatus);
    EXPECT_EQ(Status(Body(GiftCode::Mint(""), "c9")).status, refusedStatus);
    EXPECT_EQ(Post("not even JSON").status, refusedStatus);
}

TEST_P(GiftHttpTest, ASlowClientIsCutOffAtItsTimeout) {
    GiftSettings changed = settings;
    changed.readTimeoutSeconds = 1;
    changed.requestTimeoutSeconds = 2;
    Configure(changed);
    // Silent in the middle of its headers: the read timeout.
    RawClient silent(port);
    ASSERT_TRUE(silent.Send("POST " + GiftServer::REDEEM_PATH + " HTTP/1.1\r\nHost: x\r\n"));
    EXPECT_TRUE(silent.ClosedWithin(5s));
    // A byte every 300 ms never trips the read timeout: the whole request's deadline cuts it off.
    RawClient trickling(port);
    const std::string request = "POST " + GiftServer::REDEEM_PATH + " HTTP/1.1\r\nHost: x\r\nX-Padding: " +
                                std::string(100, 'a') + "\r\n\r\n";
    bool closed = false;
    for (size_t i = 0; i < request.size() && !closed; ++i) {
        trickling.Send(request.substr(i, 1));
        closed = trickling.ClosedWithin(300ms);
    }
    EXPECT_TRUE(closed);
    // The service still answers others.
    EXPECT_EQ(Post(Body(GiftCode::Mint(""), "hero")).status, 404);
}

// PEM files of a fresh self-signed certificate for 127.0.0.1 and its key, removed at the end.
class CertificateFiles {
public:
    explicit CertificateFiles(const std::filesystem::path& stem)
        : certificate_(stem.string() + ".crt"), key_(stem.string() + ".key") {
        const SelfSignedCertificate made;
        std::FILE* certificate = std::fopen(certificate_.c_str(), "w");
        std::FILE* key = std::fopen(key_.c_str(), "w");
        EXPECT_EQ(PEM_write_X509(certificate, made.certificate()), 1);
        EXPECT_EQ(PEM_write_PrivateKey(key, made.key(), nullptr, nullptr, 0, nullptr, nullptr), 1);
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
    client.set_ca_cert_path(files.certificate().c_str());
    client.enable_server_certificate_verification(true);
    const std::string code = Mint(1, "金币:7").front();
    const auto reply = client.Post(GiftServer::REDEEM_PATH, Body(code, "hero"), "application/json");
    ASSERT_TRUE(reply) << httplib::to_string(reply.error());
    EXPECT_EQ(reply->status, 200) << reply->body;
    EXPECT_FALSE(reply->get_header_value("Date").empty());
    // Plain HTTP on the same port gets no answer.
    EXPECT_FALSE(httplib::Client("127.0.0.1", port).Get("/"));

    GiftSettings missing = settings;
    missing.certificate = files.certificate() + ".missing";
    missing.privateKey = files.key();
    EXPECT_THROW(GiftServer(*store, missing, *log), std::runtime_error);
}

INSTANTIATE_TEST_SUITE_P(Http, GiftHttpTest, testing::Values(Kind::Sqlite), DatabaseName);

}  // namespace
