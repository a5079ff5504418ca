/*
 * Routes GET and POST requests for any path into Dispatch, which records the request and finds its
 * handler at that moment, so tests can add handlers while the server runs. The mutex guards the
 * handlers, the record and the stop flag, which the test's thread shares with the server's. The
 * constructor returns once the server is running; the destructor releases held requests before it
 * joins the thread.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include "support/SelfSignedCertificate.h"

namespace {

std::unique_ptr<httplib::Server> MakeServer(LocalHttpServer::Scheme scheme) {
    if (scheme == LocalHttpServer::Scheme::Http) return std::make_unique<httplib::Server>();
    const SelfSignedCertificate certificate;  // the server's TLS context keeps its own references
    auto server = std::make_unique<httplib::SSLServer>(certificate.certificate(), certificate.key());
    if (!server->is_valid()) throw std::runtime_error("the local HTTPS test server could not start");
    return server;
}

}  // namespace

LocalHttpServer::LocalHttpServer(Scheme scheme) : server_(MakeServer(scheme)), scheme_(scheme) {
    const auto dispatch = [this](const httplib::Request& request, httplib::Response& response) {
        Dispatch(request, response);
    };
    server_->Get(".*", dispatch);
    server_->Post(".*", dispatch);
    // One request a connection: no idle connection keeps a server thread waiting at the stop.
    server_->set_keep_alive_max_count(1);
    // Binding before the thread starts means a failure throws here, in the test's own thread, and
    // the port is known before any client needs it.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the local test server could not bind a port");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() only reaches a server that is already running.
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LocalHttpServer::~LocalHttpServer() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so that a Hold about to sleep cannot miss the wake-up. It comes
        // before the stop because the join waits for running handlers, and a Hold by default lasts
        // 24 hours.
        stopping_ = true;
    }
    stopped_.notify_all();
    server_->stop();
    thread_.join();
}

void LocalHttpServer::Get(const std::string& path, Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_[{"GET", path}] = std::move(handler);
}

void LocalHttpServer::Post(const std::string& path, Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_[{"POST", path}] = std::move(handler);
}

std::string LocalHttpServer::Url(std::string_view path) const {
    const char* scheme = scheme_ == Scheme::Http ? "http" : "https";
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::vector<LocalHttpServer::Received> LocalHttpServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void LocalHttpServer::Hold(std::chrono::milliseconds duration) {
    std::unique_lock lock(mutex_);
    // The wait gives up the mutex while it sleeps, so other requests can still be dispatched and
    // the destructor can set the flag.
    stopped_.wait_for(lock, duration, [this] { return stopping_; });
}

int LocalHttpServer::ClosedPort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socket < 0) throw std::runtime_error("no socket for a closed port");
    // The port stays zero, which asks the system to choose a free one; getsockname then reads back
    // its choice.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    const bool bound = ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                       ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    ::close(socket);  // bound but never listening, and now released: connections are refused
    if (!bound) throw std::runtime_error("no free port for a closed port");
    return ntohs(address.sin_port);
}

void LocalHttpServer::Dispatch(const httplib::Request& request, httplib::Response& response) {
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        // Recorded before the lookup, so a request answered with 404 appears in Requests too.
        requests_.push_back(Received{request.method, request.path, request.headers, request.body});
        const auto found = handlers_.find({request.method, request.path});
        // Copied so that it can run after the lock is released: a handler that calls Hold locks
        // this same mutex and would otherwise deadlock.
        if (found != handlers_.end()) handler = found->second;
    }
    if (!handler) {
        response.status = 404;
        return;
    }
    handler(request, response);
}
