#pragma once
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <httplib.h>

// A web server on 127.0.0.1 at a free port, serving on a background thread, that stands in for
// the date server and the gift service in tests. A test registers a handler per method and path
// (status, headers, body, a delay or no answer at all) and reads back what was asked of it.
// The server answers an unknown path with 404 and stops cleanly when it goes out of scope. It
// speaks plain HTTP, or HTTPS with a self-signed certificate that a verifying client refuses.
//
// Headers go out sorted by name, as cpp-httplib keeps them; several values of one name go out in
// the order they were set.
class LocalHttpServer {
public:
    using Handler = httplib::Server::Handler;

    // What a client sent, as the server read it.
    struct Received {
        std::string method;
        std::string path;
        httplib::Headers headers;
        std::string body;
    };

    enum class Scheme { Http, HttpsSelfSigned };

    explicit LocalHttpServer(Scheme scheme = Scheme::Http);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Registering replaces an earlier handler of that method and path; allowed while serving.
    void Get(const std::string& path, Handler handler);
    void Post(const std::string& path, Handler handler);

    int port() const { return port_; }
    // "http://127.0.0.1:<port><path>" (https for the HTTPS server).
    std::string Url(std::string_view path = "/") const;
    // Every request so far, in the order they arrived.
    std::vector<Received> Requests() const;

    // For a handler: waits this long, or until the server stops if that comes first. With no
    // argument it holds the request until then, a server that never answers.
    void Hold(std::chrono::milliseconds duration = std::chrono::hours(24));

    // A port on 127.0.0.1 that nothing listens on, so a connection to it is refused.
    static int ClosedPort();

private:
    void Dispatch(const httplib::Request& request, httplib::Response& response);

    std::unique_ptr<httplib::Server> server_;
    Scheme scheme_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::map<std::pair<std::string, std::string>, Handler> handlers_;
    std::vector<Received> requests_;
};
