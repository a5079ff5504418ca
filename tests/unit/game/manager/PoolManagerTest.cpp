#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "game/manager/PoolManager.h"
#include "game/prefab/MsgPrefab.h"

namespace {

// A scene holding only the message pool, its template a bare label; time advances one fixed
// step (0.02 s) per frame.
class PoolManagerTest : public testing::Test {
protected:
    engine::Scene scene;
    PoolManager& pool = MakePool();

    PoolManager& MakePool() {
        auto object = std::make_unique<engine::GameObject>("PoolManager");
        object->rect = {100, 1200, 880, 72};
        auto& manager = object->AddComponent<PoolManager>();
        manager.msg_Prefab = [] {
            auto message = std::make_unique<engine::GameObject>("MsgPrefab");
            message->rect = {0, 0, 880, 72};
            auto& label = message->AddComponent<engine::Text>();
            message->AddComponent<MsgPrefab>().msg_Txt = &label;
            return message;
        };
        scene.root().AddChild(std::move(object));
        return manager;
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) scene.Tick(0.02f);
    }

    // The texts on screen now, in the pool's child order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& child : pool.gameObject().children())
            if (child->activeSelf()) texts.push_back(child->GetComponent<engine::Text>()->text);
        return texts;
    }

    engine::GameObject& Message(size_t index) const { return *pool.gameObject().children().at(index); }
};

TEST_F(PoolManagerTest, ABurstAppearsOneTextPerHandOverAndEachLivesFiveSeconds) {
    pool.OutMsg("金币+1");
    pool.OutMsg("钻石+2");
    pool.OutMsg("经验+3");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"金币+1"}));
    // The hand-over comes on the first step that takes the timer strictly past 0.3 s: the 16th.
    Steps(15);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"金币+1"}));
    Steps(1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"金币+1", "钻石+2"}));
    Steps(15);
    EXPECT_EQ(Shown().size(), 2u);
    Steps(1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"金币+1", "钻石+2", "经验+3"}));
    // The first leaves on the step that takes its timer strictly past 5 s, its 251st.
    Steps(250 - 32);
    EXPECT_TRUE(Message(0).activeSelf());
    Steps(1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"钻石+2", "经验+3"}));
    Steps(16);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"经验+3"}));
    Steps(16);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(PoolManagerTest, ABurstKeepsItsStepTimingWhenAFrameHoldsFiveSteps) {
    // As a minimised window runs: 10 frames a second, five fixed steps each. The third text
    // is due on the 32nd step (the test above), so it shows in the 7th frame, 0.7 s.
    constexpr int kThirdTextStep = 32;
    constexpr int kStepsPerFrame = 5;
    pool.OutMsg("金币+1");
    pool.OutMsg("钻石+2");
    pool.OutMsg("经验+3");
    int frames = 0;
    while (Shown().size() < 3 && frames < 20) {
        scene.Tick(0.1f);
        ++frames;
    }
    EXPECT_EQ(frames, (kThirdTextStep + kStepsPerFrame - 1) / kStepsPerFrame);
}

TEST_F(PoolManagerTest, ATextSentAfterTheLastHandedOverAppearsAtOnce) {
    pool.OutMsg("金币不足");
    Steps(50);
    pool.OutMsg("数量不足");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"金币不足", "数量不足"}));
}

TEST_F(PoolManagerTest, AMessageRisesThreeUnitsAStepFromThePoolsSpot) {
    pool.OutMsg("突破成功");
    engine::GameObject& message = Message(0);
    EXPECT_EQ(message.rect.y, 0);
    Steps(50);
    EXPECT_FLOAT_EQ(message.rect.y, -150);  // 150 units a second at 50 steps a second
    Steps(200);
    EXPECT_FLOAT_EQ(message.rect.y, -750);  // over its five seconds
}

TEST_F(PoolManagerTest, APooledMessageComesBackWhiteAtTheStartWithItsTimerReset) {
    pool.OutMsg("挑战失败");
    engine::GameObject& message = Message(0);
    message.GetComponent<engine::Text>()->color = engine::Color{1, 0, 0, 1};
    message.rect.x = 40;
    Steps(260);
    ASSERT_FALSE(message.activeSelf());
    pool.OutMsg("挑战成功");
    ASSERT_EQ(pool.gameObject().children().size(), 1u);  // the same object, reused
    EXPECT_TRUE(message.activeSelf());
    EXPECT_EQ(message.GetComponent<engine::Text>()->text, "挑战成功");
    EXPECT_EQ(message.GetComponent<engine::Text>()->color, engine::Color::White());
    EXPECT_EQ(message.rect.x, 0);
    EXPECT_EQ(message.rect.y, 0);
    EXPECT_EQ(message.GetComponent<MsgPrefab>()->Timer(), 0);
}

TEST_F(PoolManagerTest, ThePoolGrowsOnlyWhenNoIdleObjectIsLeft) {
    for (int i = 0; i < 3; ++i) pool.OutMsg("+" + std::to_string(i));
    Steps(32);
    EXPECT_EQ(pool.gameObject().children().size(), 3u);
    Steps(300);
    pool.OutMsg("again");
    Steps(16);
    pool.OutMsg("and again");
    EXPECT_EQ(pool.gameObject().children().size(), 3u);
}

TEST_F(PoolManagerTest, OutQueueHandsOutAnActiveObjectFromThePool) {
    engine::GameObject& object = pool.OutQueue();
    EXPECT_TRUE(object.activeSelf());
    EXPECT_EQ(object.parent(), &pool.gameObject());
}

TEST_F(PoolManagerTest, EveryTextSentIsRecordedOnceWhetherShownOrWaiting) {
    pool.OutMsg("a");
    pool.OutMsg("b");
    pool.OutMsg("");
    EXPECT_EQ(pool.TakeSentTexts(), (std::vector<std::string>{"a", "b", ""}));
    EXPECT_TRUE(pool.TakeSentTexts().empty());
    EXPECT_EQ(PoolManager::Instance(), &pool);
}

TEST_F(PoolManagerTest, TheRecordOfSentTextsKeepsOnlyTheLatest) {
    for (size_t i = 0; i <= PoolManager::kSentTextsKept; ++i) pool.OutMsg(std::to_string(i));
    const std::vector<std::string> texts = pool.TakeSentTexts();
    ASSERT_EQ(texts.size(), PoolManager::kSentTextsKept);
    EXPECT_EQ(texts.front(), "1");
    EXPECT_EQ(texts.back(), std::to_string(PoolManager::kSentTextsKept));
}

}  // namespace
