#pragma once
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <memory>
#include <string>
#include <thread>

#include "game/panel/panel2/GiftPanel.h"
#include "service/GiftOperator.h"
#include "service/GiftServer.h"
#include "service/GiftStore.h"
#include "support/GiftDatabase.h"

// The gift service serving in-process on a free local port, over a fresh database of the kind
// the test is given, with one client configured. Requests are built and signed the way the
// game's gift panel builds them, so every case also checks that the two sides agree.
class GiftServiceFixture : public testing::TestWithParam<GiftDatabase::Kind> {
public:
    static inline const std::string CLIENT_ID = "t3stcl1ent00000001";
    static inline const std::string NONCE = "Q9x2k";

    // The body the game sends for a code and a character, signed now (or `skew` seconds off).
    static std::string Body(const std::string& code, const std::string& character, int64_t skew = 0,
                            const std::string& clientId = CLIENT_ID, const std::string& nonce = NONCE) {
        const auto timestamp = static_cast<int32_t>(std::time(nullptr) + skew);
        return GiftPanel::RequestBody(clientId, code, character, nonce, timestamp,
                                      GiftPanel::GetSign(timestamp, nonce, clientId));
    }

protected:
    struct Reply {
        int status = 0;
        std::string body;
        httplib::Headers headers;
    };

    void SetUp() override {
        if (GetParam() == GiftDatabase::Kind::Postgres && !GiftDatabase::HasPostgres())
            GTEST_SKIP() << "no PostgreSQL server: run through tests/with-postgres";
        database = std::make_unique<GiftDatabase>(GetParam());
        settings.listen = "127.0.0.1:0";
        settings.clients = {{CLIENT_ID, NONCE}};
        settings.addressPerMinute = 0;
        settings.characterPerMinute = 0;
        static std::atomic<int> logs{0};
        logFile = std::filesystem::temp_directory_path() /
                  ("xiuxian-gift-" + std::to_string(::getpid()) + "-" + std::to_string(logs++) + ".log");
        Configure(settings);
    }

    void TearDown() override {
        StopServer();
        if (!logFile.empty()) std::filesystem::remove(logFile);
    }

    // A test that needs other settings calls it again; the server starts anew on them.
    void Configure(const GiftSettings& changed) {
        StopServer();
        settings = changed;
        settings.accessLog = logFile.string();
        if (!store) store = GiftStore::Open(database->location(), settings.databaseConnections);
        log = std::make_unique<AccessLog>(settings.accessLog);
        server = std::make_unique<GiftServer>(*store, settings, *log);
        port = server->Bind();
        serving = std::thread([this] { server->Serve(); });
    }

    void StopServer() {
        if (!server) return;
        server->Stop();
        serving.join();
        server.reset();
    }

    // Mints codes straight into the store; returns them as handed out, in groups.
    std::vector<std::string> Mint(int count, const std::string& rewards, std::optional<int64_t> uses = 1,
                                  const std::string& expires = "") {
        std::ostringstream printed;
        GiftOperator(*store).Mint({count, rewards, uses, expires, "", false}, std::time(nullptr), printed);
        std::vector<std::string> codes;
        std::istringstream lines(printed.str());
        for (std::string line; std::getline(lines, line);) codes.push_back(line);
        return codes;
    }

    Reply Post(const std::string& body, const httplib::Headers& headers = {},
               const std::string& path = GiftServer::REDEEM_PATH) const {
        httplib::Client client("127.0.0.1", port);
        const auto result = client.Post(path.c_str(), headers, body, "application/json");
        if (!result) return Reply{};
        return Reply{result->status, result->body, result->headers};
    }

    // A status request: the same body as a redemption, on the status path.
    Reply Status(const std::string& body) const { return Post(body, {}, GiftServer::STATUS_PATH); }

    std::string AccessLogText() const {
        std::ifstream in(logFile);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    GiftSettings settings;
    std::unique_ptr<GiftDatabase> database;
    std::unique_ptr<GiftStore> store;
    std::filesystem::path logFile;
    std::unique_ptr<AccessLog> log;
    std::unique_ptr<GiftServer> server;
    std::thread serving;
    int port = 0;
};
