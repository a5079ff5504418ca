#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <curl/curl.h>

#include "engine/HttpTransfer.h"

namespace engine {

// The thread that carries every Http::Post: one libcurl multi handle runs the transfers side by
// side and hands each response to its completion, on this thread. Only Http uses it; at exit it
// cancels what is still under way and joins.
class HttpWorker {
public:
    using Completion = std::function<void(HttpResponse)>;

    // Made on first use; throws when the thread or libcurl cannot start.
    static HttpWorker& Instance();
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    // Thread-safe; `done` runs exactly once.
    void Start(std::unique_ptr<HttpTransfer> transfer, Completion done);

private:
    struct Job {
        std::unique_ptr<HttpTransfer> transfer;
        Completion done;
    };

    HttpWorker();
    void Run();
    void AdoptQueued(std::vector<Job> queued);
    void FinishCompleted();
    static void Cancel(std::vector<Job>& jobs);

    CURLM* multi_ = nullptr;
    std::mutex mutex_;
    std::vector<Job> queued_;   // under mutex_
    bool stopping_ = false;     // under mutex_
    std::vector<Job> running_;  // the worker thread's own
    std::thread thread_;
};

}  // namespace engine
