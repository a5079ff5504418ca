/*
 * Checks the queue that brings work to the main thread. Post leaves an item for the next
 * Scene::Tick, while PostAnswer marks one that SettleAnswers may run earlier, ahead of plain
 * posts. ExpectAnswer gives a token that keeps SettleAnswers waiting while another thread still
 * owes an answer. The queue is static and shared by the tests, so each one empties what it posts.
 */
#include "engine/MainThread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Scene.h"

namespace {

TEST(MainThreadTest, WorkPostedFromAnotherThreadRunsOnTheNextTickOnTheTickingThread) {
    engine::Scene scene;
    std::vector<int> order;
    std::vector<std::thread::id> ranOn;
    std::thread poster([&] {
        for (int i = 0; i < 3; ++i)
            engine::MainThread::Post([&, i] {
                order.push_back(i);
                ranOn.push_back(std::this_thread::get_id());
            });
    });
    // Joining first means that all three items are queued before the tick, and that an item run on
    // the posting thread would already show in `order`.
    poster.join();
    EXPECT_TRUE(order.empty());

    scene.Tick(0);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ranOn, std::vector<std::thread::id>(3, std::this_thread::get_id()));
}

TEST(MainThreadTest, WorkAfterAFailingItemWaitsForTheNextTick) {
    engine::Scene scene;
    std::vector<int> ran;
    engine::MainThread::Post([] { throw std::runtime_error("posted work failed"); });
    engine::MainThread::Post([&] { ran.push_back(1); });
    // The exception leaves Tick and the item behind it stays queued. The failing item is gone by
    // then, as the second tick does not throw again.
    EXPECT_THROW(scene.Tick(0), std::runtime_error);
    EXPECT_TRUE(ran.empty());
    scene.Tick(0);
    EXPECT_EQ(ran, std::vector<int>{1});
}

TEST(MainThreadTest, AnswersRunAtOnceOnRequestAndTheRestWaitsForTheTick) {
    engine::Scene scene;
    std::vector<std::string> ran;
    engine::MainThread::Post([&] { ran.push_back("posted 1"); });
    engine::MainThread::PostAnswer([&] { ran.push_back("answer 1"); });
    engine::MainThread::Post([&] { ran.push_back("posted 2"); });
    engine::MainThread::PostAnswer([&] { ran.push_back("answer 2"); });
    engine::MainThread::SettleAnswers();
    EXPECT_EQ(ran, (std::vector<std::string>{"answer 1", "answer 2"}));
    scene.Tick(0);
    EXPECT_EQ(ran, (std::vector<std::string>{"answer 1", "answer 2", "posted 1", "posted 2"}));
}

TEST(MainThreadTest, SettlingWaitsForAnAnswerExpectedFromAnotherThread) {
    std::vector<std::string> ran;
    std::shared_ptr<void> expected = engine::MainThread::ExpectAnswer();
    // The token moves into the worker, which makes it the sole holder; `mutable` lets the lambda
    // reset it.
    std::thread worker([&ran, expected = std::move(expected)]() mutable {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // The answer must be posted before the token is let go, or settling could end with nothing
        // to run.
        engine::MainThread::PostAnswer([&ran] { ran.push_back("answer"); });
        expected.reset();
    });
    engine::MainThread::SettleAnswers();
    EXPECT_EQ(ran, std::vector<std::string>{"answer"}) << "posted after the wait began, run before it ends";
    worker.join();
}

TEST(MainThreadTest, ATickRunsAnswersWithThePostedWorkInTheirOrder) {
    engine::Scene scene;
    std::vector<std::string> ran;
    engine::MainThread::Post([&] { ran.push_back("posted"); });
    engine::MainThread::PostAnswer([&] { ran.push_back("answer"); });
    // With no settling in between, answers get no precedence over posts.
    scene.Tick(0);
    EXPECT_EQ(ran, (std::vector<std::string>{"posted", "answer"}));
}

}  // namespace
