#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// The operator's settings of the gift service, from one JSON file: where it listens, its database,
// the game clients it serves (each id with its nonce), the timestamp window, the limits, the
// browser origins it answers and its certificate. `serve` reads them; nothing of them that is a
// secret (a nonce) is ever logged. Every number is held to a range that makes sense.
struct GiftSettings {
    std::string listen = "127.0.0.1:8080";
    std::string database = "xiuxian-gift.db";
    // client id -> nonce
    std::map<std::string, std::string> clients;
    int64_t timestampWindowSeconds = 300;
    size_t maxBodyBytes = 4096;
    // A request's header: its bytes and its lines.
    size_t maxHeaderBytes = 8192;
    size_t maxHeaderLines = 64;
    // A client silent this long in the middle of a request is cut off.
    int64_t readTimeoutSeconds = 5;
    int64_t writeTimeoutSeconds = 5;
    // An idle kept-alive connection is closed after this long.
    int64_t keepAliveSeconds = 5;
    // The whole of one request, headers and body, must arrive within this from its first byte (a
    // client that trickles a byte at a time is cut off too).
    int64_t requestTimeoutSeconds = 10;
    // Connections held at once, in all and from one address (0: no cap per address; behind a
    // proxy every connection comes from the proxy, and the cap per address is not applied).
    size_t maxConnections = 10000;
    size_t maxConnectionsPerAddress = 64;
    // Threads that run the database work of requests, on PostgreSQL at most one a database
    // connection; the connections themselves need none.
    size_t workers = 128;
    // Connections to a PostgreSQL database the workers share (SQLite keeps one): enough that the
    // commits of 64 players at once share the server's syncs to the disk.
    size_t databaseConnections = 32;
    // The longest a request waits for the database (a worker, a connection, a lock) before it is
    // answered 503 with nothing done.
    int64_t databaseWaitSeconds = 3;
    double addressPerMinute = 60;
    double addressBurst = 20;
    double characterPerMinute = 10;
    double characterBurst = 5;
    // Keys each rate limit remembers at most; the one unused longest is forgotten first.
    size_t limiterKeys = 100000;
    std::vector<std::string> corsOrigins;
    std::string certificate;
    std::string privateKey;
    // Behind a reverse proxy: the client's address is the last one of X-Forwarded-For.
    bool trustForwardedFor = false;
    // Peer addresses that may read /metrics.
    std::vector<std::string> metricsFrom = {"127.0.0.1", "::1"};
    // The access log's file; empty for standard error.
    std::string accessLog;

    // Reads the file; keys left out keep their defaults. Throws std::runtime_error naming the file
    // and the key for a file that cannot be read, is not a regular file, is not JSON, or holds a
    // value of the wrong kind or outside its range.
    static GiftSettings Load(const std::filesystem::path& file);
    // "HOST:PORT" split; throws std::invalid_argument for anything else.
    static std::pair<std::string, int> HostAndPort(const std::string& listen);
};
