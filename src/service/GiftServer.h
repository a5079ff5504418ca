#pragma once
#include <atomic>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "service/AccessLog.h"
#include "service/ConnectionCap.h"
#include "service/GiftRedeemer.h"
#include "service/GiftSettings.h"
#include "service/HttpHandler.h"
#include "service/HttpLimits.h"
#include "service/ServiceMetrics.h"

namespace boost::asio {
class thread_pool;
}  // namespace boost::asio

class HttpListener;

// The gift service on HTTP, or HTTPS when the settings give a certificate and key: the redemption
// and status paths answer the game's signed requests through GiftRedeemer on a bounded pool of
// worker threads, /healthz tells whether the database answers, /metrics gives the counters, every
// answer carries a Date header so the same address serves as the game's date server, and browsers
// from the listed origins may call it (preflight included). The connections themselves are
// HttpListener's, held to the settings' limits. `xiuxian-gift serve` runs one; tests and the load
// benchmarks run theirs in-process.
class GiftServer : private HttpHandler {
public:
    static inline const std::string REDEEM_PATH = "/api/v1.0/cdk/game/submit-simple";
    // The same signed body as a redemption; answers whether that character redeemed that code.
    static inline const std::string STATUS_PATH = "/api/v1.0/cdk/game/status-simple";
    static inline const std::string HEALTH_PATH = "/healthz";
    static inline const std::string METRICS_PATH = "/metrics";

    // Throws std::runtime_error when the certificate or key cannot be used.
    GiftServer(GiftStore& store, const GiftSettings& settings, AccessLog& log);
    ~GiftServer() override;

    // Binds the settings' address (port 0 takes a free one) and returns the port; throws
    // std::runtime_error when it cannot.
    int Bind();
    // Serves until Stop; call after Bind.
    void Serve();
    // Thread-safe, also before Serve; Serve returns soon after.
    void Stop();

    // "http://HOST:PORT" or https, as bound.
    std::string BaseUrl() const;
    // An HTTP date: "Fri, 25 Dec 2026 09:00:00 GMT".
    static std::string HttpDate(std::time_t time);

private:
    using Work = std::function<Response(const Exchange&)>;

    void Handle(Exchange exchange, Reply reply) override;
    Response Refuse(const Exchange& exchange, boost::beast::http::status status) override;
    // Runs `work` on a worker; answers 503 at once when too many wait, and without doing it when
    // it waited longer than the database wait.
    void OnWorker(Exchange exchange, Reply reply, Work work);
    Response Redeem(const Exchange& exchange, bool grant);
    Response Health(const Exchange& exchange);
    Response Metrics(const Exchange& exchange);
    Response Preflight(const Exchange& exchange);
    // The answer with the headers every answer carries, logged and counted.
    Response Respond(const Exchange& exchange, unsigned status, std::string body, const std::string& type,
                     const GiftRedeemer::Answer& answer = {});
    Response RespondGift(const Exchange& exchange, const GiftRedeemer::Answer& answer);
    bool IsAllowedOrigin(const std::string& origin) const;
    std::string ClientAddress(const Exchange& exchange) const;

    GiftStore& store_;
    const GiftSettings& settings_;
    AccessLog& log_;
    GiftRedeemer redeemer_;
    ServiceMetrics metrics_;
    HttpLimits limits_;
    ConnectionCap cap_;
    std::atomic<size_t> queued_{0};
    std::unique_ptr<boost::asio::thread_pool> workers_;
    std::unique_ptr<HttpListener> listener_;
    std::string host_;
    int port_ = 0;
};
