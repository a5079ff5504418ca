/*
 * Checks that a label's text size follows the length of its text, on the live stage and through
 * the width measure alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Text.h"
#include "scene/LabelFit.h"
#include "scene/Theme.h"
#include "unit/scene/CombatGame.h"

namespace {

// The enemy's name on the stage during a fight on the first map, written as a fight writes it.
class LabelFitTest : public CombatGame {
protected:
    engine::Text& Name() { return *Object("LevelPanel/enemy_name_Txt").GetComponent<engine::Text>(); }
    float Shown(const std::string& name) {
        Name().text = name;
        // The size is settled during a tick, so reading it straight after setting the text would
        // give the previous name's size.
        scene->Tick(0.02f);
        return Name().fontSize;
    }
};

TEST_F(LabelFitTest, ALongNameShrinksToItsLabelAndAShortOneKeepsTheNameSize) {
    Tap("StartPanel/start_Btn");
    Tap("DownPanel/map_Btn");
    Tap("MapPanel/MapPrefab[0]/t_Btn");
    const float width = Object("LevelPanel/enemy_name_Txt").rect.w;
    EXPECT_FLOAT_EQ(Shown("野兔精"), Theme::kNameText.fontSize);

    const std::string tower = "镇妖塔·赤练蛇母";  // the longest enemy name of the tables
    const float shrunk = Shown(tower);
    EXPECT_LT(shrunk, Theme::kNameText.fontSize);
    EXPECT_GE(shrunk, Theme::kTextSmall);
    // The measured width in ems times the font size is the line's width, with one unit allowed for
    // rounding.
    EXPECT_LE(LabelFit::Ems(tower) * shrunk, width + 1) << "one line at that size";

    EXPECT_FLOAT_EQ(Shown("灰毛狼"), Theme::kNameText.fontSize) << "a short name after it grows back";
}

TEST(LabelFitEms, ACharacterBeyondLatinIsAnEmAndTheRestHalfOfOne) {
    EXPECT_FLOAT_EQ(LabelFit::Ems(""), 0);
    EXPECT_FLOAT_EQ(LabelFit::Ems("ab"), 1);
    EXPECT_FLOAT_EQ(LabelFit::Ems("镇妖塔"), 3);
    // 1 + 0.5 + 1: the middle dot counts as half an em.
    EXPECT_FLOAT_EQ(LabelFit::Ems("塔·蛇"), 2.5f);
}

}  // namespace
