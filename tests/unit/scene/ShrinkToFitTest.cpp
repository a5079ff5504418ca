#include <gtest/gtest.h>

#include <string>

#include "engine/Text.h"
#include "scene/Theme.h"
#include "unit/scene/CombatGame.h"

namespace {

// The enemy's name on the stage during a fight on the first map, written as a fight writes it.
class ShrinkToFitTest : public CombatGame {
protected:
    engine::Text& Name() { return *Object("LevelPanel/enemy_name_Txt").GetComponent<engine::Text>(); }
    // The size the name is drawn at once `name` is written, asked before any frame has run.
    float Shown(const std::string& name) {
        Name().text = name;
        return Name().SizeShown();
    }
};

TEST_F(ShrinkToFitTest, ALongNameShrinksToItsLabelAndAShortOneKeepsTheNameSize) {
    Tap("StartPanel/start_Btn");
    Tap("DownPanel/map_Btn");
    Tap("MapPanel/MapPrefab[0]/t_Btn");
    engine::GameObject& label = Object("LevelPanel/enemy_name_Txt");
    const float width = label.rect.w;
    EXPECT_FLOAT_EQ(Shown("野兔精"), Theme::kNameText.fontSize);

    const std::string tower = "镇妖塔·赤练蛇母";  // the longest enemy name of the tables
    const float shrunk = Shown(tower);
    EXPECT_LT(shrunk, Theme::kNameText.fontSize);
    EXPECT_GE(shrunk, Theme::kTextSmall);
    EXPECT_LE(engine::Text::Ems(tower) * shrunk, width + 1) << "one line at that size";
    EXPECT_FLOAT_EQ(Name().fontSize, Theme::kNameText.fontSize) << "the label's own size stays";

    label.rect.w = width / 4;
    EXPECT_FLOAT_EQ(Name().SizeShown(), Theme::kTextSmall) << "a narrower label: no smaller than the least";
    label.rect.w = width;
    EXPECT_FLOAT_EQ(Shown("灰毛狼"), Theme::kNameText.fontSize) << "a short name after it grows back";
}

TEST(TextEms, ACharacterBeyondLatinIsAnEmAndTheRestHalfOfOne) {
    EXPECT_FLOAT_EQ(engine::Text::Ems(""), 0);
    EXPECT_FLOAT_EQ(engine::Text::Ems("ab"), 1);
    EXPECT_FLOAT_EQ(engine::Text::Ems("镇妖塔"), 3);
    EXPECT_FLOAT_EQ(engine::Text::Ems("塔·蛇"), 2.5f);
}

TEST(TextEms, ALabelThatDoesNotShrinkIsDrawnAtItsOwnSize) {
    engine::GameObject object("label");
    object.rect.w = 10;
    auto& label = object.AddComponent<engine::Text>();
    label.text = "镇妖塔·赤练蛇母";
    EXPECT_FLOAT_EQ(label.SizeShown(), label.fontSize);
}

}  // namespace
