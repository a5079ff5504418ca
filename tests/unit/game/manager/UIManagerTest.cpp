/*
 * Checks how the panel manager switches between game screens. ShowPanel hides the current panel,
 * looks in panelList for one whose panelType matches, shows it and makes it current; if none
 * matches it throws, and by then nothing is shown. Panels that count their Show and Hide calls
 * reveal steps which the final active state alone would not. The remaining tests cover destroyed
 * objects, a button whose handler throws, and the display names used in the error texts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Guarded.h"
#include "engine/Scene.h"
#include "game/manager/UIManager.h"

namespace {

// A panel that counts how it is shown and hidden and otherwise follows the plain rule.
class CountingPanel : public BasePanel {
public:
    explicit CountingPanel(PanelType type) : type_(type) {}
    PanelType panelType() const override { return type_; }
    // The count is kept apart from the active flag because hiding and showing again ends in the
    // same state as doing nothing.
    void Show() override {
        ++shows;
        gameObject().SetActive(true);
    }
    void Hide() override {
        ++hides;
        gameObject().SetActive(false);
    }
    int shows = 0;
    int hides = 0;

private:
    PanelType type_;
};

// A scene holding the panel manager and three hidden panels; the scene never ticks, so the
// manager's start (which brings up the profile) stays out of these tests.
class UIManagerTest : public testing::Test {
protected:
    engine::Scene scene;
    // Declaration order matters here: members are initialised from top to bottom, the manager
    // needs the scene, and AddPanel uses both.
    UIManager& manager = scene.root().CreateChild("UIManager").AddComponent<UIManager>();
    CountingPanel& bag = AddPanel("BagPanel", PanelType::Bag);
    CountingPanel& role = AddPanel("RolePanel", PanelType::Role);
    CountingPanel& shop = AddPanel("ShopPanel", PanelType::Shop);

    CountingPanel& AddPanel(const std::string& name, PanelType type) {
        engine::GameObject& object = scene.root().CreateChild(name);
        // Deactivated before the component is attached, so the panel starts out hidden without a
        // call to Hide that would spoil the counts.
        object.SetActive(false);
        auto& panel = object.AddComponent<CountingPanel>(type);
        // The list holds plain pointers; the scene's objects own the panels.
        manager.panelList.push_back(&panel);
        return panel;
    }

    std::string ShowError(PanelType type) {
        try {
            manager.ShowPanel(type);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "no error";
    }
};

TEST_F(UIManagerTest, TheManagerIsTheInstanceOnceAwakeAndNoLongerOnceDestroyed) {
    // Being created is enough to become the instance; no tick is needed.
    EXPECT_EQ(UIManager::Instance(), &manager);
    engine::Destroy(manager.gameObject());
    EXPECT_EQ(UIManager::Instance(), nullptr);
}

TEST_F(UIManagerTest, ShowingThePanelShownNowHidesItAndShowsItAgain) {
    manager.ShowPanel(PanelType::Bag);
    BasePanel& again = manager.ShowPanel(PanelType::Bag);
    EXPECT_EQ(&again, &bag);
    EXPECT_EQ(bag.shows, 2);
    // One hide between two shows: asking for the current panel is not skipped as a no-op.
    EXPECT_EQ(bag.hides, 1);
    EXPECT_TRUE(bag.gameObject().activeSelf());
    EXPECT_EQ(manager.CurrentPanel(), &bag);
}

TEST_F(UIManagerTest, ShowingAnotherPanelLeavesOnlyThatOneShown) {
    manager.ShowPanel(PanelType::Bag);
    manager.ShowPanel(PanelType::Role);
    EXPECT_FALSE(bag.gameObject().activeSelf());
    EXPECT_TRUE(role.gameObject().activeSelf());
    EXPECT_EQ(manager.CurrentPanel(), &role);
    // The stack held only the role panel: the next panel hides it and nothing else.
    manager.ShowPanel(PanelType::Shop);
    // Still 1 after the third panel: had the bag stayed on the stack, it would have been hidden a
    // second time.
    EXPECT_EQ(bag.hides, 1);
    EXPECT_EQ(role.hides, 1);
    EXPECT_EQ(manager.CurrentPanel(), &shop);
}

TEST_F(UIManagerTest, GetPanelFindsAPanelWithoutShowingIt) {
    EXPECT_EQ(&manager.GetPanel(PanelType::Shop), &shop);
    EXPECT_EQ(shop.shows, 0);
    EXPECT_EQ(manager.CurrentPanel(), nullptr);
}

TEST_F(UIManagerTest, APanelTypeNoPanelAnswersIsAnErrorAfterTheCurrentPanelIsHidden) {
    manager.ShowPanel(PanelType::Role);
    // The hide comes before the lookup, so a failed request still closes the role panel and leaves
    // no current one. The text is the type's display name followed by a fixed ending.
    EXPECT_EQ(ShowError(PanelType::Gift), "Gift为空");
    EXPECT_FALSE(role.gameObject().activeSelf());
    EXPECT_EQ(manager.CurrentPanel(), nullptr);
    // GetPanel throws as well, so its callers never have to check for a missing panel.
    EXPECT_THROW(manager.GetPanel(PanelType::SpiritEp), std::runtime_error);
}

TEST_F(UIManagerTest, AButtonForAScreenNoPanelAnswersLogsTheErrorAndTheGameGoesOn) {
    std::vector<std::string> errors;
    // The listener captures a local by reference, so it has to be taken off again before the test
    // ends. The view is copied into a string because the message may not outlive the call.
    engine::Debug::SetListener([&errors](int level, std::string_view message) {
        if (level == 2) errors.emplace_back(message);
    });
    engine::GameObject& buttonObject = scene.root().CreateChild("gift_Btn");
    auto& button = buttonObject.AddComponent<engine::Button>();
    button.AddListener([this] { manager.ShowPanel(PanelType::Gift); });
    manager.ShowPanel(PanelType::Role);

    // Guarded catches what the click throws, logs it at level 2 and returns its text, which is why
    // the code after it still runs.
    EXPECT_EQ(engine::Guarded([&button] { button.Click(); }), "Gift为空");
    engine::Debug::SetListener(nullptr);
    EXPECT_EQ(errors, std::vector<std::string>{"Gift为空"});
    EXPECT_EQ(manager.CurrentPanel(), nullptr);
    EXPECT_EQ(&manager.ShowPanel(PanelType::Bag), &bag);
    EXPECT_TRUE(bag.gameObject().activeSelf());
}

TEST_F(UIManagerTest, ADestroyedPanelIsNoLongerFound) {
    manager.ShowPanel(PanelType::Shop);
    engine::Destroy(shop.gameObject());
    // Destroying the shown panel must also clear the current one, or the next ShowPanel would try
    // to hide a dead object.
    EXPECT_EQ(manager.CurrentPanel(), nullptr);
    EXPECT_EQ(ShowError(PanelType::Shop), "Shop为空");
}

TEST(PanelTypeTest, DisplayNamesAreTheMemberNamesAndNumbersOutsideThem) {
    EXPECT_EQ(DisplayName(PanelType::Level), "Level");
    EXPECT_EQ(DisplayName(PanelType::Gift), "Gift");
    EXPECT_EQ(static_cast<int32_t>(PanelType::SpiritEp), 27);
    EXPECT_EQ(DisplayName(PanelType::SpiritEp), "SpiritEp");
    // 27 is the last named value, so 28 and -1 lie just outside either end and print as plain
    // numbers.
    EXPECT_EQ(DisplayName(static_cast<PanelType>(28)), "28");
    EXPECT_EQ(DisplayName(static_cast<PanelType>(-1)), "-1");
}

}  // namespace
