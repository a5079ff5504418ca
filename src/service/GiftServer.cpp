#include "service/GiftServer.h"

#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>

// The HTTP library's server with its listening socket in our hands. The library listens with a
// queue of 5 pending connections, which a burst of players connecting at once overflows (their
// connections are dropped unanswered): the queue is widened on the bound socket, as listen() may
// do at any time. And its stop() does nothing before the serving loop has begun, so a stop that
// comes first would be lost: closing the socket ourselves ends the loop whenever it starts.
class ListeningSocket {
public:
    virtual ~ListeningSocket() = default;
    virtual void WidenQueue() = 0;
    virtual void Close() = 0;
};

namespace {

using Clock = std::chrono::steady_clock;

// What one worker thread learnt of the request it is answering, for the access log line.
struct Exchange {
    Clock::time_point started;
    GiftRedeemer::Answer answer;
};
thread_local Exchange tExchange;

constexpr size_t kRequestsPerConnection = 1000;
constexpr int kListenBacklog = 1024;

template <class Base>
class OwnSocketServer : public Base, public ListeningSocket {
public:
    using Base::Base;
    void WidenQueue() override { ::listen(this->svr_sock_, kListenBacklog); }
    void Close() override {
        const socket_t socket = this->svr_sock_.exchange(INVALID_SOCKET);
        if (socket == INVALID_SOCKET) return;
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
    }
};
constexpr int kPreflightMaxAgeSeconds = 600;
const std::string kJson = "application/json; charset=utf-8";

}  // namespace

GiftServer::GiftServer(GiftStore& store, const GiftSettings& settings, AccessLog& log)
    : settings_(settings), log_(log), redeemer_(store, settings) {
    if (settings.certificate.empty()) {
        auto server = std::make_unique<OwnSocketServer<httplib::Server>>();
        socket_ = server.get();
        server_ = std::move(server);
    } else {
        auto server = std::make_unique<OwnSocketServer<httplib::SSLServer>>(settings.certificate.c_str(),
                                                                            settings.privateKey.c_str());
        socket_ = server.get();
        server_ = std::move(server);
        if (!server_->is_valid())
            throw std::runtime_error("cannot serve HTTPS with the certificate " + settings.certificate +
                                     " and the key " + settings.privateKey);
    }
    Configure();
}

GiftServer::~GiftServer() = default;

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

void GiftServer::Configure() {
    const size_t workers = settings_.workers;
    server_->new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
    server_->set_payload_max_length(settings_.maxBodyBytes);
    server_->set_read_timeout(static_cast<time_t>(settings_.readTimeoutSeconds));
    server_->set_write_timeout(static_cast<time_t>(settings_.writeTimeoutSeconds));
    server_->set_keep_alive_timeout(static_cast<time_t>(settings_.keepAliveSeconds));
    server_->set_keep_alive_max_count(kRequestsPerConnection);
    // An answer leaves in more than one write (headers, then body): without this the second waits
    // for the client's delayed acknowledgement, some 40 ms on every kept-alive request.
    server_->set_tcp_nodelay(true);
    server_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        BeforeEach(request, response);
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server_->Post(REDEEM_PATH, [this](const httplib::Request& request, httplib::Response& response) {
        Redeem(request, response);
    });
    server_->Post(STATUS_PATH, [this](const httplib::Request& request, httplib::Response& response) {
        Status(request, response);
    });
    for (const std::string& path : {REDEEM_PATH, STATUS_PATH})
        server_->Options(path, [this](const httplib::Request& request, httplib::Response& response) {
            Preflight(request, response);
        });
    server_->Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("xiuxian gift service\n", "text/plain; charset=utf-8");
    });
    server_->set_error_handler([this](const httplib::Request& request, httplib::Response& response) {
        OnError(request, response);
    });
    server_->set_logger([this](const httplib::Request& request, const httplib::Response& response) {
        OnAnswered(request, response);
    });
}

int GiftServer::Bind() {
    const auto [host, port] = GiftSettings::HostAndPort(settings_.listen);
    host_ = host;
    if (port == 0) {
        port_ = server_->bind_to_any_port(host);
    } else {
        port_ = server_->bind_to_port(host, port) ? port : -1;
    }
    if (port_ <= 0) throw std::runtime_error("cannot listen on " + settings_.listen);
    socket_->WidenQueue();
    watchdog_ = std::make_unique<ConnectionWatchdog>(port_, std::chrono::seconds(settings_.requestTimeoutSeconds));
    return port_;
}

void GiftServer::Serve() {
    server_->listen_after_bind();
}

void GiftServer::Stop() {
    socket_->Close();
}

std::string GiftServer::BaseUrl() const {
    const std::string host = host_.find(':') != std::string::npos ? "[" + host_ + "]" : host_;
    return (settings_.certificate.empty() ? "http://" : "https://") + host + ":" + std::to_string(port_);
}

void GiftServer::BeforeEach(const httplib::Request& request, httplib::Response& response) const {
    tExchange = Exchange{Clock::now(), {}};
    response.set_header("Date", HttpDate(std::time(nullptr)));
    const std::string origin = request.get_header_value("Origin");
    if (!origin.empty() && IsAllowedOrigin(origin)) {
        response.set_header("Access-Control-Allow-Origin", origin);
        response.set_header("Vary", "Origin");
    }
}

void GiftServer::Redeem(const httplib::Request& request, httplib::Response& response) {
    Reply(redeemer_.Redeem(request.body, ClientAddress(request), std::time(nullptr)), response);
}

void GiftServer::Status(const httplib::Request& request, httplib::Response& response) {
    Reply(redeemer_.Status(request.body, ClientAddress(request), std::time(nullptr)), response);
}

void GiftServer::Reply(const GiftRedeemer::Answer& answer, httplib::Response& response) const {
    tExchange.answer = answer;
    if (!answer.problem.empty()) log_.Problem(answer.problem);
    response.status = answer.status;
    response.set_content(answer.body, kJson);
}

void GiftServer::Preflight(const httplib::Request& request, httplib::Response& response) const {
    if (!IsAllowedOrigin(request.get_header_value("Origin"))) {
        response.status = 403;
        return;
    }
    response.status = 204;
    response.set_header("Access-Control-Allow-Methods", "POST, OPTIONS");
    response.set_header("Access-Control-Allow-Headers", "Content-Type");
    response.set_header("Access-Control-Max-Age", std::to_string(kPreflightMaxAgeSeconds));
}

void GiftServer::OnError(const httplib::Request& request, httplib::Response& response) const {
    if ((request.path != REDEEM_PATH && request.path != STATUS_PATH) || response.status != 413) return;
    tExchange.answer = GiftRedeemer::Refuse(GiftRefusal::Kind::TooLarge);
    response.set_content(tExchange.answer.body, kJson);
}

void GiftServer::OnAnswered(const httplib::Request& request, const httplib::Response& response) {
    // A request the server refused before reading it whole has no start of its own.
    const auto latency = tExchange.started == Clock::time_point{}
                             ? std::chrono::microseconds(0)
                             : std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - tExchange.started);
    const GiftRedeemer::Answer& answer = tExchange.answer;
    log_.Write(AccessLog::Line{ClientAddress(request), request.method, request.path, response.status, answer.outcome,
                               answer.characterId, answer.codeExcerpt, latency});
    tExchange = Exchange{};
    watchdog_->Answered(request.remote_addr, request.remote_port);
}

bool GiftServer::IsAllowedOrigin(const std::string& origin) const {
    return std::find(settings_.corsOrigins.begin(), settings_.corsOrigins.end(), origin) != settings_.corsOrigins.end();
}

std::string GiftServer::ClientAddress(const httplib::Request& request) const {
    if (settings_.trustForwardedFor) {
        std::string forwarded = request.get_header_value("X-Forwarded-For");
        const size_t comma = forwarded.rfind(',');
        if (comma != std::string::npos) forwarded = forwarded.substr(comma + 1);
        forwarded.erase(0, forwarded.find_first_not_of(' '));
        forwarded.erase(forwarded.find_last_not_of(' ') + 1);
        if (!forwarded.empty()) return forwarded;
    }
    return request.remote_addr;
}
