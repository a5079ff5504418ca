#include "game/tool/NetDateRequest.h"

#include <chrono>
#include <utility>

#include "engine/MainThread.h"
#include "engine/WorkerThread.h"
#include "game/tool/ConstValue.h"

namespace {

// The request's own timeout and a moment more for the transfer to report it.
constexpr std::chrono::milliseconds kLongestAsk{1500};

// At exit it drops the asks not begun and waits out the one under way, whose answer still finds
// the main thread's queue and libcurl: those are never destroyed.
engine::WorkerThread& Worker() {
    static engine::WorkerThread worker(kLongestAsk);
    return worker;
}

}  // namespace

std::shared_ptr<const NetDateRequest> NetDateRequest::Ask(Then then) {
    auto request = std::make_shared<NetDateRequest>();
    std::shared_ptr<void> expected = then ? engine::MainThread::ExpectAnswer() : nullptr;
    Worker().Post([request, url = ConstValue::DateServerUrl(), then = std::move(then), expected]() mutable {
        request->answer_ = {ConstValue::AskDateServer(url), std::chrono::steady_clock::now()};
        request->answered_.store(true, std::memory_order_release);
        if (!then) return;
        engine::MainThread::PostAnswer([request, then] { then(request->answer_); });
        // Posted: it is no longer to come, before the work stops counting as in flight.
        expected.reset();
    });
    return request;
}
