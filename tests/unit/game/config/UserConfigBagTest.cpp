#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ProfileTest.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/interfance/INeed.h"
#include "game/manager/UIManager.h"

namespace {

// A panel of a given type with nothing of its own.
class StandInPanel : public BasePanel {
public:
    explicit StandInPanel(PanelType type) : type_(type) {}
    PanelType panelType() const override { return type_; }
    void Show() override {}
    void Hide() override {}

private:
    PanelType type_;
};

// A list that notes which list it was handed, and when.
template <class T>
class RecordingList : public engine::Component, public INeed<const std::vector<std::shared_ptr<T>>&> {
public:
    RecordingList(std::vector<std::string>& calls, std::string name) : calls_(calls), name_(std::move(name)) {}
    void Init(const std::vector<std::shared_ptr<T>>& list) override {
        calls_.push_back(name_);
        // Keeping the address instead of a copy lets a test prove that the profile passed its own
        // vector. Null means that Init never ran.
        received = &list;
    }
    const std::vector<std::shared_ptr<T>>* received = nullptr;

private:
    // Refers to the fixture's vector, which is declared after the scene and so destroyed before
    // it; a destructor added here must not touch it.
    std::vector<std::string>& calls_;
    std::string name_;
};

class InitBag : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        ui = &scene.root().CreateChild("UIManager").AddComponent<UIManager>();
    }

    StandInPanel& AddPanel(const std::string& name, PanelType type) {
        auto& panel = scene.root().CreateChild(name).AddComponent<StandInPanel>(type);
        // Nothing in StandInPanel enters itself in the manager's list, so the test does it by
        // hand.
        ui->panelList.push_back(&panel);
        return panel;
    }

    engine::Scene scene;
    UIManager* ui = nullptr;
    std::vector<std::string> calls;
};

TEST_F(InitBag, HandsTheBagItsFourListsInOrderAndThenTheSpiritsTheirs) {
    engine::GameObject& bag = AddPanel("BagPanel", PanelType::Bag).gameObject();
    // Listed out of order under the bag, one of them deeper down.
    auto& dans = bag.CreateChild("danPanel").AddComponent<RecordingList<DanConfig>>(calls, "dan");
    engine::GameObject& deeper = bag.CreateChild("root").CreateChild("propPanel");
    auto& props = deeper.AddComponent<RecordingList<PropConfig>>(calls, "prop");
    auto& skills = bag.CreateChild("skillPanel").AddComponent<RecordingList<SkillConfig>>(calls, "skill");
    auto& weapons = bag.CreateChild("equipmentPanel").AddComponent<RecordingList<EquipmentConfig>>(calls, "equipment");
    // This list sits on the panel's own object, not on a child as in the bag, so the search has to
    // include the panel itself.
    auto& spirits = AddPanel("SpiritPanel", PanelType::Spirit).gameObject().AddComponent<RecordingList<SpiritConfig>>(
        calls, "spirit");

    UserConfig& profile = UserConfig::Instance();
    profile.InitBag();
    EXPECT_EQ(calls, (std::vector<std::string>{"equipment", "skill", "prop", "dan", "spirit"}));
    // Addresses are compared because a new profile's lists are empty, and a copy would have looked
    // just the same.
    EXPECT_EQ(weapons.received, &profile.EquipmentList());
    EXPECT_EQ(skills.received, &profile.SkillList());
    EXPECT_EQ(props.received, &profile.PropList());
    EXPECT_EQ(dans.received, &profile.DanList());
    EXPECT_EQ(spirits.received, &profile.SpiritList());
}

TEST_F(InitBag, FillsNothingWhileTheGameHasNoBagOrSpiritPanel) {
    // A list outside the bag and spirit panels is not the bag's.
    auto& stray = AddPanel("RolePanel", PanelType::Role).gameObject().AddComponent<RecordingList<EquipmentConfig>>(
        calls, "stray");
    UserConfig::Instance().InitBag();
    EXPECT_EQ(stray.received, nullptr);
    // The second call covers the other way of having nothing to fill, with the manager itself
    // gone; ui must not be used after this.
    engine::Destroy(ui->gameObject());
    EXPECT_NO_THROW(UserConfig::Instance().InitBag());
    EXPECT_TRUE(calls.empty());
}

}  // namespace
