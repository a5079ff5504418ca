/*
 * Accepts TCP connections on one acceptor and deals them in turn to a set of event loops, each run
 * by a single thread. The constructor makes the loops and, given a certificate, the TLS context;
 * Bind must follow before Run, which starts the accept chain and blocks until Stop. The acceptor
 * belongs to the first loop, so after Run's opening call OnAccept and Accept follow each other on
 * that loop's thread, and the turn counter needs no lock.
 */
#include "service/HttpListener.h"

#include <boost/asio/post.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <vector>

#include "service/HttpSession.h"

namespace {

namespace beast = boost::beast;
namespace net = boost::asio;
using Tcp = net::ip::tcp;

constexpr int kListenBacklog = 1024;

// Makes at least one loop, since the acceptor is built on the first; a count of 0 gives 1. The
// pointers are needed because an io_context can be neither copied nor moved.
std::vector<std::unique_ptr<boost::asio::io_context>> LoopsOf(size_t count) {
    std::vector<std::unique_ptr<boost::asio::io_context>> loops;
    for (size_t i = 0; i < std::max<size_t>(count, 1); ++i)
        loops.push_back(std::make_unique<boost::asio::io_context>(1));
    return loops;
}

}  // namespace

HttpListener::HttpListener(HttpHandler& handler, const HttpLimits& limits, ConnectionCap& cap, size_t loops,
                           const std::string& certificate, const std::string& privateKey)
    : handler_(handler), limits_(limits), cap_(cap), loops_(LoopsOf(loops)), acceptor_(*loops_.front()) {
    // Without its guard a loop that has no connection yet would run out of work and its run()
    // would return at once.
    for (const auto& loop : loops_) busy_.push_back(boost::asio::make_work_guard(*loop));
    if (certificate.empty()) return;
    tls_ = std::make_unique<net::ssl::context>(net::ssl::context::tls_server);
    try {
        // Leaves TLS 1.2 and newer.
        tls_->set_options(net::ssl::context::default_workarounds | net::ssl::context::no_sslv2 |
                          net::ssl::context::no_sslv3 | net::ssl::context::no_tlsv1 | net::ssl::context::no_tlsv1_1);
        tls_->use_certificate_chain_file(certificate);
        tls_->use_private_key_file(privateKey, net::ssl::context::pem);
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error("cannot serve HTTPS with the certificate " + certificate + " and the key " +
                                 privateKey + ": " + error.what());
    }
}

int HttpListener::Bind(const std::string& host, int port) {
    try {
        // Takes a numeric address, not a host name; an empty host listens on all IPv4 addresses.
        const Tcp::endpoint endpoint(net::ip::make_address(host.empty() ? "0.0.0.0" : host),
                                     static_cast<unsigned short>(port));
        acceptor_.open(endpoint.protocol());
        // Lets a restarted service bind while connections of the previous run are still in
        // TIME_WAIT.
        acceptor_.set_option(net::socket_base::reuse_address(true));
        acceptor_.bind(endpoint);
        acceptor_.listen(kListenBacklog);
        return acceptor_.local_endpoint().port();
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port) + ": " + error.what());
    }
}

void HttpListener::Run() {
    Accept();
    std::vector<std::thread> others;
    // The calling thread runs loop 0 itself, so four loops start three threads here.
    for (size_t i = 1; i < loops_.size(); ++i) others.emplace_back([this, i] { loops_[i]->run(); });
    loops_.front()->run();
    for (std::thread& thread : others) thread.join();
    beast::error_code ignored;
    acceptor_.close(ignored);
}

void HttpListener::Stop() {
    // A stopped loop stays stopped, so a Run that comes later returns at once.
    for (const auto& loop : loops_) loop->stop();
}

// Each connection's events are handled on its loop's one thread, so they never run at once.
void HttpListener::Accept() {
    Loop& loop = *loops_[next_];
    // With three loops the connections go to 0, 1, 2, 0 and so on.
    next_ = (next_ + 1) % loops_.size();
    acceptor_.async_accept(loop, beast::bind_front_handler(&HttpListener::OnAccept, this));
}

void HttpListener::OnAccept(beast::error_code error, Tcp::socket socket) {
    // An aborted accept ends the chain; other errors fall through to the next Accept.
    if (error == net::error::operation_aborted) return;
    if (!error) {
        beast::error_code unknown;
        const auto remote = socket.remote_endpoint(unknown);
        std::string peer = unknown ? "" : remote.address().to_string();
        // Without a ticket the socket is closed as it goes out of scope.
        std::optional<ConnectionCap::Ticket> ticket = cap_.Admit(peer);
        if (ticket) {
            socket.set_option(Tcp::no_delay(true), unknown);
            // The connection starts on its own loop's thread.
            const auto loop = socket.get_executor();
            if (tls_) {
                auto session = std::make_shared<HttpSession<beast::ssl_stream<beast::tcp_stream>>>(
                    std::move(*ticket), std::move(peer), limits_, handler_, std::move(socket), *tls_);
                net::post(loop, [session] { session->Start(); });
            } else {
                auto session = std::make_shared<HttpSession<beast::tcp_stream>>(std::move(*ticket), std::move(peer),
                                                                                limits_, handler_, std::move(socket));
                net::post(loop, [session] { session->Start(); });
            }
        }
    }
    // Out of descriptors or the like: the next accept tries again.
    Accept();
}
