#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// The operator's settings of the gift service, from one JSON file: where it listens, its database,
// the game clients it serves (each id with its nonce), the timestamp window, the limits, the
// browser origins it answers and its certificate. `serve` reads them; nothing of them that is a
// secret (a nonce) is ever logged.
struct GiftSettings {
    std::string listen = "127.0.0.1:8080";
    std::string database = "xiuxian-gift.db";
    // client id -> nonce
    std::map<std::string, std::string> clients;
    int64_t timestampWindowSeconds = 300;
    size_t maxBodyBytes = 4096;
    // A client silent this long in the middle of a request is cut off.
    int64_t readTimeoutSeconds = 5;
    int64_t writeTimeoutSeconds = 5;
    // An idle kept-alive connection is closed after this long.
    int64_t keepAliveSeconds = 5;
    // The whole of one request, headers and body, must arrive within this (a client that trickles
    // a byte at a time is cut off too).
    int64_t requestTimeoutSeconds = 10;
    // Threads answering requests: a kept-alive connection holds one while it lasts, so there are
    // more of them than connections at once.
    size_t workers = 128;
    // Connections to a PostgreSQL database the workers share (SQLite keeps one): enough that the
    // commits of 64 players at once share the server's syncs to the disk.
    size_t databaseConnections = 32;
    double addressPerMinute = 60;
    double addressBurst = 20;
    double characterPerMinute = 10;
    double characterBurst = 5;
    std::vector<std::string> corsOrigins;
    std::string certificate;
    std::string privateKey;
    // Behind a reverse proxy: the client's address is the last one of X-Forwarded-For.
    bool trustForwardedFor = false;
    // The access log's file; empty for standard error.
    std::string accessLog;

    // Reads the file; keys left out keep their defaults. Throws std::runtime_error naming the file
    // and the key for a file that cannot be read, is not JSON, or holds a value of the wrong kind.
    static GiftSettings Load(const std::filesystem::path& file);
    // "HOST:PORT" split; throws std::invalid_argument for anything else.
    static std::pair<std::string, int> HostAndPort(const std::string& listen);
};
