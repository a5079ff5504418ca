#pragma once
#include <ctime>
#include <memory>
#include <string>

#include "service/AccessLog.h"
#include "service/ConnectionWatchdog.h"
#include "service/GiftRedeemer.h"
#include "service/GiftSettings.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

class ListeningSocket;

// The gift service on HTTP (cpp-httplib), or HTTPS when the settings give a certificate and key:
// the redemption and status paths answer the game's signed requests through GiftRedeemer, every answer
// carries a Date header so the same address serves as the game's date server, browsers from the
// listed origins may call it (preflight included), and the limits of the settings hold (body size,
// read, write and whole-request timeouts). `xiuxian-gift serve` runs one; tests and the load
// benchmark run theirs in-process.
class GiftServer {
public:
    static inline const std::string REDEEM_PATH = "/api/v1.0/cdk/game/submit-simple";
    // The same signed body as a redemption; answers whether that character redeemed that code.
    static inline const std::string STATUS_PATH = "/api/v1.0/cdk/game/status-simple";

    // Throws std::runtime_error when the certificate or key cannot be used.
    GiftServer(GiftStore& store, const GiftSettings& settings, AccessLog& log);
    ~GiftServer();

    // Binds the settings' address (port 0 takes a free one) and returns the port; throws
    // std::runtime_error when it cannot.
    int Bind();
    // Serves until Stop; call after Bind.
    void Serve();
    // Thread-safe; Serve returns soon after.
    void Stop();

    // "http://HOST:PORT" or https, as bound.
    std::string BaseUrl() const;
    // An HTTP date: "Fri, 25 Dec 2026 09:00:00 GMT".
    static std::string HttpDate(std::time_t time);

private:
    void Configure();
    void BeforeEach(const httplib::Request& request, httplib::Response& response) const;
    void Redeem(const httplib::Request& request, httplib::Response& response);
    void Status(const httplib::Request& request, httplib::Response& response);
    void Reply(const GiftRedeemer::Answer& answer, httplib::Response& response) const;
    void Preflight(const httplib::Request& request, httplib::Response& response) const;
    void OnError(const httplib::Request& request, httplib::Response& response) const;
    void OnAnswered(const httplib::Request& request, const httplib::Response& response);
    bool IsAllowedOrigin(const std::string& origin) const;
    std::string ClientAddress(const httplib::Request& request) const;

    const GiftSettings& settings_;
    AccessLog& log_;
    GiftRedeemer redeemer_;
    std::unique_ptr<httplib::Server> server_;
    ListeningSocket* socket_ = nullptr;  // the server's own socket, to widen and to close
    std::unique_ptr<ConnectionWatchdog> watchdog_;
    std::string host_;
    int port_ = 0;
};
