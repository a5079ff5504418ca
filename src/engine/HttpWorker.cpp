#include "engine/HttpWorker.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

HttpWorker& HttpWorker::Instance() {
    static HttpWorker worker;
    return worker;
}

HttpWorker::HttpWorker() {
    HttpTransfer::InitLibrary();
    multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("libcurl could not start the request worker");
    try {
        thread_ = std::thread(&HttpWorker::Run, this);
    } catch (...) {
        curl_multi_cleanup(multi_);
        throw;
    }
}

HttpWorker::~HttpWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    thread_.join();
    for (Job& job : running_) curl_multi_remove_handle(multi_, job.transfer->handle());
    Cancel(running_);
    Cancel(queued_);
    curl_multi_cleanup(multi_);
}

void HttpWorker::Start(std::unique_ptr<HttpTransfer> transfer, Completion done) {
    {
        std::lock_guard lock(mutex_);
        queued_.push_back(Job{std::move(transfer), std::move(done)});
    }
    curl_multi_wakeup(multi_);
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
        curl_multi_perform(multi_, &stillRunning);
        FinishCompleted();
        curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
}

void HttpWorker::AdoptQueued(std::vector<Job> queued) {
    for (Job& job : queued) {
        const CURLMcode code = curl_multi_add_handle(multi_, job.transfer->handle());
        if (code == CURLM_OK) {
            running_.push_back(std::move(job));
            continue;
        }
        HttpResponse failed;
        failed.error = std::string("the request could not start: ") + curl_multi_strerror(code);
        job.done(std::move(failed));
    }
}

void HttpWorker::FinishCompleted() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        const CURLcode result = message->data.result;
        const auto found = std::find_if(running_.begin(), running_.end(),
                                        [easy](const Job& job) { return job.transfer->handle() == easy; });
        if (found == running_.end()) continue;
        curl_multi_remove_handle(multi_, easy);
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
