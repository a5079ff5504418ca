/*
 * Checks how waiting for background work follows the tickets of its pieces: a piece counts from
 * Begin until its End, its timeout or the loss of its ticket, whichever comes first. Work posted
 * to a worker thread is waited for in the same way.
 */
#include "engine/BackgroundWork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/WorkerThread.h"

namespace {

using namespace std::chrono_literals;

TEST(BackgroundWorkTest, AwaitingReturnsOnlyOnceEveryPieceHasEnded) {
    std::atomic<int> done{0};
    std::vector<std::thread> workers;
    for (const auto delay : {30ms, 5ms, 60ms}) {
        std::shared_ptr<engine::BackgroundWork::Ticket> ticket = engine::BackgroundWork::Begin(0ms);
        workers.emplace_back([ticket, delay, &done] {
            std::this_thread::sleep_for(delay);
            // The count goes up before End, because the await may return as soon as the last
            // ticket has ended; in the other order it could still read 2.
            ++done;
            ticket->End();
        });
    }
    EXPECT_TRUE(engine::BackgroundWork::InFlight());
    engine::BackgroundWork::AwaitInFlight();
    EXPECT_EQ(done.load(), 3);
    EXPECT_FALSE(engine::BackgroundWork::InFlight());
    // The threads may still be running after their End, and destroying a joinable std::thread
    // terminates the program.
    for (std::thread& worker : workers) worker.join();
}

TEST(BackgroundWorkTest, APieceCountsNoLongerThanItsTimeoutAndEndsOnce) {
    const auto forgotten = engine::BackgroundWork::Begin(20ms);
    engine::BackgroundWork::AwaitInFlight();  // returns, though the piece never ends
    EXPECT_FALSE(engine::BackgroundWork::InFlight());
    forgotten->End();
    forgotten->End();
    {
        const auto dropped = engine::BackgroundWork::Begin(0ms);
        EXPECT_TRUE(engine::BackgroundWork::InFlight());
    }
    EXPECT_FALSE(engine::BackgroundWork::InFlight()) << "a ticket that goes away ends its piece";
}

TEST(BackgroundWorkTest, AWorkerThreadsPieceIsInFlightUntilItHasRun) {
    engine::WorkerThread thread(5000ms);
    std::atomic<bool> ran{false};
    thread.Post([&ran] {
        std::this_thread::sleep_for(30ms);
        ran = true;
    });
    engine::BackgroundWork::AwaitInFlight();
    EXPECT_TRUE(ran.load());
}

}  // namespace
