/*
 * Get performs its transfer on the calling thread, while Post hands one to the shared worker and
 * returns a request that the finish callback completes. Both report a standard exception as a
 * response with its error set.
 */
#include "engine/Http.h"

#include <exception>

#include "engine/BackgroundWork.h"
#include "engine/CurlLibrary.h"
#include "engine/HttpTransfer.h"
#include "engine/HttpWorker.h"

namespace engine {

namespace {

// How long after its timeout libcurl reports a transfer that ran out of time.
constexpr std::chrono::milliseconds kTimeoutReportedWithin{500};

HttpResponse Failure(std::string error) {
    HttpResponse response;
    response.error = std::move(error);
    return response;
}

}  // namespace

HttpResponse Http::Get(const std::string& url, std::chrono::milliseconds timeout) {
    try {
        HttpTransfer transfer(url, timeout);
        transfer.StopAtBody();
        return transfer.Finish(CurlLibrary::Get().easyPerform(transfer.handle()));
    } catch (const std::exception& error) {
        return Failure(error.what());
    } catch (...) {
        return Failure("the request failed");
    }
}

std::shared_ptr<HttpRequest> Http::Post(const std::string& url, std::string body, std::string header,
                                        std::chrono::milliseconds timeout) {
    auto request = std::make_shared<HttpRequest>();
    // A 2000 ms timeout gives the ticket 2500 ms; zero is passed on unchanged because it means no
    // limit.
    std::shared_ptr<BackgroundWork::Ticket> inFlight =
        BackgroundWork::Begin(timeout.count() > 0 ? timeout + kTimeoutReportedWithin : timeout);
    const auto finish = [request, inFlight](HttpResponse response) {
        request->response_ = std::move(response);
        // The response is written first: this release store pairs with the acquire load in
        // finished(), so a thread that sees true also sees the whole response.
        request->finished_.store(true, std::memory_order_release);
        inFlight->End();
    };
    try {
        auto transfer = std::make_unique<HttpTransfer>(url, timeout);
        transfer->SetPost(std::move(body), header);
        HttpWorker::Instance().Start(std::move(transfer), finish);
    } catch (const std::exception& error) {
        // A failed start takes the same path, so a waiting routine still resumes and the ticket
        // ends.
        finish(Failure(error.what()));
    }
    return request;
}

}  // namespace engine
