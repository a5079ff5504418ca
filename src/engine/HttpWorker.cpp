/*
 * Start queues a job under the mutex and wakes the worker thread, whose loop moves queued jobs
 * into the multi handle, drives them, and runs the completion of each finished one. running_ needs
 * no lock because the worker alone touches it until the destructor has joined the thread. The
 * worker runs completions with the mutex free, so one may call Start again.
 */
#include "engine/HttpWorker.h"

#include "engine/CurlLibrary.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

HttpWorker& HttpWorker::Instance() {
    static HttpWorker worker;
    return worker;
}

HttpWorker::HttpWorker() {
    multi_ = CurlLibrary::Get().multiInit();
    if (!multi_) throw std::runtime_error("libcurl could not start the request worker");
    try {
        thread_ = std::thread(&HttpWorker::Run, this);
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the multi handle is
        // released here.
        CurlLibrary::Get().multiCleanup(multi_);
        throw;
    }
}

HttpWorker::~HttpWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    CurlLibrary::Get().multiWakeup(multi_);
    // After the join running_ belongs to this thread. Handles leave the multi handle before Cancel
    // destroys their transfers, and the multi handle goes last.
    thread_.join();
    for (Job& job : running_) CurlLibrary::Get().multiRemoveHandle(multi_, job.transfer->handle());
    Cancel(running_);
    Cancel(queued_);
    CurlLibrary::Get().multiCleanup(multi_);
}

void HttpWorker::Start(std::unique_ptr<HttpTransfer> transfer, Completion done) {
    {
        std::lock_guard lock(mutex_);
        queued_.push_back(Job{std::move(transfer), std::move(done)});
    }
    CurlLibrary::Get().multiWakeup(multi_);
}

void HttpWorker::Run() {
    while (true) {
        std::vector<Job> queued;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
            queued.swap(queued_);
        }
        AdoptQueued(std::move(queued));
        int stillRunning = 0;
        CurlLibrary::Get().multiPerform(multi_, &stillRunning);
        FinishCompleted();
        // Returns early on socket activity or a wakeup; a wakeup sent before the poll began still
        // counts, so a job queued meanwhile does not wait out the second.
        CurlLibrary::Get().multiPoll(multi_, nullptr, 0, 1000, nullptr);
    }
}

void HttpWorker::AdoptQueued(std::vector<Job> queued) {
    for (Job& job : queued) {
        const CURLMcode code = CurlLibrary::Get().multiAddHandle(multi_, job.transfer->handle());
        if (code == CURLM_OK) {
            running_.push_back(std::move(job));
            continue;
        }
        HttpResponse failed;
        failed.error = std::string("the request could not start: ") + CurlLibrary::Get().multiStrerror(code);
        job.done(std::move(failed));
    }
}

void HttpWorker::FinishCompleted() {
    int left = 0;
    while (CURLMsg* message = CurlLibrary::Get().multiInfoRead(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        // Handle and result are copied first, as removing the handle makes the message invalid.
        CURL* easy = message->easy_handle;
        const CURLcode result = message->data.result;
        const auto found = std::find_if(running_.begin(), running_.end(),
                                        [easy](const Job& job) { return job.transfer->handle() == easy; });
        if (found == running_.end()) continue;
        CurlLibrary::Get().multiRemoveHandle(multi_, easy);
        Job job = std::move(*found);
        running_.erase(found);
        job.done(job.transfer->Finish(result));
    }
}

void HttpWorker::Cancel(std::vector<Job>& jobs) {
    for (Job& job : jobs) {
        HttpResponse cancelled;
        cancelled.error = "the request was cancelled: the game is closing";
        job.done(std::move(cancelled));
    }
    jobs.clear();
}

}  // namespace engine
