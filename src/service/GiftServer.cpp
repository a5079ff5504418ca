/*
 * Routes each HTTP exchange to its answer. Handle picks by path and method: redemptions, status
 * requests and health checks go through OnWorker to a thread pool, since they wait on the
 * database, and the rest is answered on the calling thread. Every answer is built by Respond,
 * which also writes the access log line and counts the metric. Bind sets the host and port that
 * BaseUrl reads, so it comes first.
 */
#include "service/GiftServer.h"

#include <sched.h>
#include <sys/resource.h>

#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

#include "service/HttpListener.h"

namespace {

namespace http = boost::beast::http;
using Clock = std::chrono::steady_clock;
using Kind = GiftRefusal::Kind;

constexpr int kPreflightMaxAgeSeconds = 600;
const std::string kJson = "application/json; charset=utf-8";
const std::string kText = "text/plain; charset=utf-8";
const std::string kMetricsType = "text/plain; version=0.0.4; charset=utf-8";
// Requests that may wait for a worker, per worker, before more are answered 503 at once.
constexpr size_t kQueuedPerWorker = 8;
// Descriptors kept back from the connections' share, for the database, the log and the like.
constexpr rlim_t kDescriptorsKept = 64;

// Event loops for the connections, one a processor the process may run on, up to 16: together
// they carry any number of them, and more loops than processors only wait for each other.
size_t ConnectionThreads() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    // The affinity mask counts only the processors this process may use. hardware_concurrency may
    // return 0 when the number is unknown, which the clamp raises to 2.
    const size_t processors = sched_getaffinity(0, sizeof allowed, &allowed) == 0
                                  ? static_cast<size_t>(CPU_COUNT(&allowed))
                                  : std::thread::hardware_concurrency();
    return std::clamp<size_t>(processors, 2, 16);
}

// No more connections than the process may open descriptors for.
size_t ConnectionsAllowed(size_t wanted) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return wanted;
    // A limit of 1024 leaves 960 for connections. At 128 or below half is taken instead, as the
    // subtraction would leave little or wrap below zero: 100 gives 50.
    const rlim_t descriptors =
        limit.rlim_cur > 2 * kDescriptorsKept ? limit.rlim_cur - kDescriptorsKept : limit.rlim_cur / 2;
    return std::min<size_t>(wanted, static_cast<size_t>(descriptors));
}

HttpLimits LimitsOf(const GiftSettings& settings) {
    HttpLimits limits;
    limits.headerBytes = settings.maxHeaderBytes;
    limits.headerLines = settings.maxHeaderLines;
    limits.bodyBytes = settings.maxBodyBytes;
    limits.request = std::chrono::seconds(settings.requestTimeoutSeconds);
    limits.silence = std::chrono::seconds(settings.readTimeoutSeconds);
    limits.write = std::chrono::seconds(settings.writeTimeoutSeconds);
    limits.idle = std::chrono::seconds(settings.keepAliveSeconds);
    return limits;
}

std::string PathOf(boost::beast::string_view target) { return std::string(target.substr(0, target.find('?'))); }

}  // namespace

GiftServer::GiftServer(GiftStore& store, const GiftSettings& settings, AccessLog& log)
    : store_(store),
      settings_(settings),
      log_(log),
      redeemer_(store, settings),
      limits_(LimitsOf(settings)),
      // Behind a proxy every connection comes from the proxy.
      cap_(ConnectionsAllowed(settings.maxConnections),
           settings.trustForwardedFor ? 0 : settings.maxConnectionsPerAddress),
      // Workers beyond what the database serves at once would only wait for it.
      workers_(std::make_unique<boost::asio::thread_pool>(store.CallersAtOnce(settings.workers))),
      listener_(std::make_unique<HttpListener>(static_cast<HttpHandler&>(*this), limits_, cap_, ConnectionThreads(),
                                               settings.certificate, settings.privateKey)) {}

GiftServer::~GiftServer() {
    // Jobs on the pool capture this, so they must have ended before any member is destroyed; the
    // join sees to that once the listener has been told to stop.
    Stop();
    // The workers' answers go to connections of the listener: they finish first.
    workers_->join();
    listener_.reset();
}

// The names come from fixed tables because HTTP dates are English whatever the locale, and
// gmtime_r fills a local tm because several threads call this. Second 0 gives Thu, 01 Jan 1970
// 00:00:00 GMT.
std::string GiftServer::HttpDate(std::time_t time) {
    static constexpr std::array<const char*, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[40];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", kDays[static_cast<size_t>(utc.tm_wday)],
                  utc.tm_mday, kMonths[static_cast<size_t>(utc.tm_mon)], utc.tm_year + 1900, utc.tm_hour, utc.tm_min,
                  utc.tm_sec);
    return text;
}

int GiftServer::Bind() {
    const auto [host, port] = GiftSettings::HostAndPort(settings_.listen);
    host_ = host;
    port_ = listener_->Bind(host, port);
    return port_;
}

void GiftServer::Serve() { listener_->Run(); }

void GiftServer::Stop() { listener_->Stop(); }

std::string GiftServer::BaseUrl() const {
    // A colon in the host means an IPv6 address, which needs brackets in a URL to keep its colons
    // apart from the port's.
    const std::string host = host_.find(':') != std::string::npos ? "[" + host_ + "]" : host_;
    return (listener_->IsTls() ? "https://" : "http://") + host + ":" + std::to_string(port_);
}

// Each branch answers once: it calls reply itself or hands it to OnWorker. The path and method are
// copied out first, because exchange is moved from when a worker takes it.
void GiftServer::Handle(Exchange exchange, Reply reply) {
    const std::string path = PathOf(exchange.request.target());
    const http::verb method = exchange.request.method();
    const bool gift = path == REDEEM_PATH || path == STATUS_PATH;
    if (gift && method == http::verb::post) {
        const bool grant = path == REDEEM_PATH;
        return OnWorker(std::move(exchange), std::move(reply),
                        [this, grant](const Exchange& asked) { return Redeem(asked, grant); });
    }
    if (gift && method == http::verb::options) return reply(Preflight(exchange));
    const bool known = gift || path == "/" || path == HEALTH_PATH || path == METRICS_PATH;
    // A known path with a wrong method gets 405 and the methods it takes, and HEAD counts as wrong
    // too; an unknown path falls through to 404 whatever the method.
    if (known && method != http::verb::get) {
        Response response = Respond(exchange, 405, "method not allowed\n", kText);
        response.set(http::field::allow, gift ? "POST, OPTIONS" : "GET");
        return reply(std::move(response));
    }
    if (path == "/") return reply(Respond(exchange, 200, "xiuxian gift service\n", kText));
    if (path == HEALTH_PATH)
        return OnWorker(std::move(exchange), std::move(reply), [this](const Exchange& asked) { return Health(asked); });
    if (path == METRICS_PATH) return reply(Metrics(exchange));
    reply(Respond(exchange, 404, "not found\n", kText));
}

// On the two gift paths 413 and 400 become the JSON error record; any other status or path gets
// the reason phrase as plain text.
GiftServer::Response GiftServer::Refuse(const Exchange& exchange, http::status status) {
    const std::string path = PathOf(exchange.request.target());
    if (path == REDEEM_PATH || path == STATUS_PATH) {
        if (status == http::status::payload_too_large)
            return RespondGift(exchange, GiftRedeemer::Refuse(Kind::TooLarge));
        if (status == http::status::bad_request) return RespondGift(exchange, GiftRedeemer::Refuse(Kind::Malformed));
    }
    return Respond(exchange, static_cast<unsigned>(status), std::string(http::obsolete_reason(status)) + "\n", kText);
}

void GiftServer::OnWorker(Exchange exchange, Reply reply, Work work) {
    // With 4 workers set, 32 requests may wait and the next is answered 503 on the calling thread.
    // Requests already being worked on are not counted. A health check turned away here gets the
    // gift error record too.
    if (queued_.load() >= settings_.workers * kQueuedPerWorker) {
        GiftRedeemer::Answer busy = GiftRedeemer::Refuse(Kind::Unavailable);
        busy.problem = "every worker is busy and " + std::to_string(queued_.load()) + " requests wait";
        return reply(RespondGift(exchange, busy));
    }
    ++queued_;
    boost::asio::post(*workers_, [this, exchange = std::move(exchange), reply = std::move(reply),
                                  work = std::move(work), queuedAt = Clock::now()] {
        --queued_;
        // A request that waited too long is answered without calling the store, so a backlog
        // clears quickly once workers are free. Its place in the queue was given back just before.
        if (Clock::now() - queuedAt > std::chrono::seconds(settings_.databaseWaitSeconds)) {
            GiftRedeemer::Answer late = GiftRedeemer::Refuse(Kind::Unavailable);
            late.problem = "a request waited longer than the database wait for a worker";
            return reply(RespondGift(exchange, late));
        }
        reply(work(exchange));
    });
}

GiftServer::Response GiftServer::Redeem(const Exchange& exchange, bool grant) {
    const std::string address = ClientAddress(exchange);
    const std::string& body = exchange.request.body();
    const std::time_t now = std::time(nullptr);
    return RespondGift(exchange, grant ? redeemer_.Redeem(body, address, now) : redeemer_.Status(body, address, now));
}

GiftServer::Response GiftServer::Health(const Exchange& exchange) {
    try {
        store_.Ping();
        return Respond(exchange, 200, "ok\n", kText, GiftRedeemer::Answer{200, "", "healthy", {}, {}, {}});
    } catch (const std::exception& error) {
        log_.Problem(std::string("health check: ") + error.what());
        return Respond(exchange, 503, "the database does not answer\n", kText,
                       GiftRedeemer::Answer{503, "", "unhealthy", {}, {}, {}});
    }
}

GiftServer::Response GiftServer::Metrics(const Exchange& exchange) {
    // Compares the connection's own peer, not ClientAddress, so an X-Forwarded-For header cannot
    // open the metrics. Others get the same 404 text as for an unknown path.
    const auto& allowed = settings_.metricsFrom;
    if (std::find(allowed.begin(), allowed.end(), exchange.peer) == allowed.end())
        return Respond(exchange, 404, "not found\n", kText);
    ServiceMetrics::Gauges gauges;
    gauges.openConnections = cap_.Open();
    gauges.refusedConnections = cap_.Refused();
    gauges.databaseInUse = store_.ConnectionsInUse();
    gauges.databaseMax = store_.ConnectionsMax();
    gauges.addressKeys = redeemer_.addresses().Keys();
    gauges.characterKeys = redeemer_.characters().Keys();
    gauges.addressDrops = redeemer_.addresses().Drops();
    gauges.characterDrops = redeemer_.characters().Drops();
    return Respond(exchange, 200, metrics_.Text(gauges), kMetricsType);
}

GiftServer::Response GiftServer::Preflight(const Exchange& exchange) {
    if (!IsAllowedOrigin(std::string(exchange.request[http::field::origin]))) return Respond(exchange, 403, "", kText);
    Response response = Respond(exchange, 204, "", kText);
    // Respond has already added the Access-Control-Allow-Origin header; these are the ones only a
    // preflight needs. Content-Type is listed because a browser asks before it sends JSON across
    // origins.
    response.set(http::field::access_control_allow_methods, "POST, OPTIONS");
    response.set(http::field::access_control_allow_headers, "Content-Type");
    response.set(http::field::access_control_max_age, std::to_string(kPreflightMaxAgeSeconds));
    return response;
}

GiftServer::Response GiftServer::RespondGift(const Exchange& exchange, const GiftRedeemer::Answer& answer) {
    // The cause is logged here for refusals from OnWorker as well as from the redeemer; the body
    // sent does not hold it.
    if (!answer.problem.empty()) log_.Problem(answer.problem);
    return Respond(exchange, static_cast<unsigned>(answer.status), answer.body, kJson, answer);
}

// Call this once per request: a second call would log and count the request twice. Headers that
// callers set on the response afterwards have no effect on the log line.
GiftServer::Response GiftServer::Respond(const Exchange& exchange, unsigned status, std::string body,
                                         const std::string& type, const GiftRedeemer::Answer& answer) {
    const unsigned version = exchange.request.version() == 10 ? 10 : 11;
    Response response{static_cast<http::status>(status), version};
    response.set(http::field::date, HttpDate(std::time(nullptr)));
    // Only a 204 without a body goes out without a content type; the empty 403 of Preflight still
    // names one.
    if (!body.empty() || status != 204) response.set(http::field::content_type, type);
    const std::string origin(exchange.request[http::field::origin]);
    if (!origin.empty() && IsAllowedOrigin(origin)) {
        response.set(http::field::access_control_allow_origin, origin);
        // Tells caches that the answer depends on the Origin header, since the origin is echoed
        // back.
        response.set(http::field::vary, "Origin");
    }
    response.body() = std::move(body);
    // Includes the time spent waiting for a worker, but not the sending, which comes after this
    // returns.
    const auto latency = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - exchange.started);
    log_.Write(AccessLog::Line{ClientAddress(exchange), std::string(exchange.request.method_string()),
                               PathOf(exchange.request.target()), static_cast<int>(status), answer.outcome,
                               answer.characterId, answer.codeExcerpt, latency});
    metrics_.Answered(static_cast<int>(status), answer.outcome, latency);
    return response;
}

bool GiftServer::IsAllowedOrigin(const std::string& origin) const {
    // Whole strings are compared, so scheme, host, port and letter case must match an entry
    // exactly.
    return std::find(settings_.corsOrigins.begin(), settings_.corsOrigins.end(), origin) != settings_.corsOrigins.end();
}

// The proxy appends the address it saw to the last line; what comes before is the client's own say.
std::string GiftServer::ClientAddress(const Exchange& exchange) const {
    if (settings_.trustForwardedFor) {
        std::string forwarded;
        // The header may appear on several lines. They are joined in order, so that the last comma
        // comes before the proxy's own entry: a line "a" and a line "b, c" join to "a,b, c", and
        // the result is "c".
        const auto [first, last] = exchange.request.equal_range("X-Forwarded-For");
        for (auto field = first; field != last; ++field) {
            if (!forwarded.empty()) forwarded += ',';
            forwarded += std::string(field->value());
        }
        const size_t comma = forwarded.rfind(',');
        if (comma != std::string::npos) forwarded = forwarded.substr(comma + 1);
        // An entry of blanks alone is erased entirely: npos empties the string, and npos + 1 is
        // then 0. The connection's peer is returned in that case.
        forwarded.erase(0, forwarded.find_first_not_of(" \t"));
        forwarded.erase(forwarded.find_last_not_of(" \t") + 1);
        if (!forwarded.empty()) return forwarded;
    }
    return exchange.peer;
}
