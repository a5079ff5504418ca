/*
 * Posts work for the main thread and checks that Scene::Tick runs it in posting order on the
 * ticking thread, and that a throwing item does not take the next one with it.
 */
#include "engine/MainThread.h"

#include <gtest/gtest.h>

#include <stdexcept>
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
    // The throwing item must leave the queue too, or the second Tick would throw again and never
    // reach the 1.
    EXPECT_THROW(scene.Tick(0), std::runtime_error);
    EXPECT_TRUE(ran.empty());
    scene.Tick(0);
    EXPECT_EQ(ran, std::vector<int>{1});
}

}  // namespace
