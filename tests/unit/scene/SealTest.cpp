#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Image.h"
#include "game/tool/ItemTexts.h"
#include "unit/scene/ItemGame.h"

namespace {

class SealTest : public ItemGame {
protected:
    std::string Glyph(const std::string& selector) { return TextOf(selector + "/seal"); }
    engine::Color Fill(const std::string& selector) {
        return Object(selector + "/seal").GetComponent<engine::Image>()->color;
    }
};

// Every bag entry and item detail carries the seal of its kind; a weapon's or technique's is in its
// grade's colour, the same as its name, in the list and in the detail alike.
TEST_F(SealTest, BagEntriesAndDetailsCarryTheSealOfTheirKindInTheirGradesColour) {
    RestartWith([](UserInfo& info) {
        OwnOneOfEachKind(info);
        info.equipment_list[0]->quality = static_cast<EquipmentQuality>(5);
    });
    OpenBag();
    const struct {
        const char* entry;
        const std::string& glyph;
    } kinds[] = {{"EquipmentPrefab", ItemTexts::SEAL_WEAPON},
                 {"SkillPrefab", ItemTexts::SEAL_SKILL},
                 {"PropPrefab", ItemTexts::SEAL_STONE},
                 {"DanPrefab", ItemTexts::SEAL_PILL}};
    for (const auto& kind : kinds) EXPECT_EQ(Glyph(kind.entry), kind.glyph) << kind.entry;

    const engine::Color weapon = *ItemTexts::GradeColor(5);
    EXPECT_EQ(Fill("EquipmentPrefab"), weapon);
    EXPECT_EQ(Object("EquipmentPrefab/name_Txt").GetComponent<engine::Text>()->color, weapon);
    Tap("EquipmentPrefab/t_Btn");
    EXPECT_EQ(Glyph("EquipmentAttributePanel"), ItemTexts::SEAL_WEAPON);
    EXPECT_EQ(Fill("EquipmentAttributePanel"), weapon);
    EXPECT_EQ(Glyph("PropAttributePanel"), ItemTexts::SEAL_STONE);
    EXPECT_EQ(Glyph("DanAttributePanel"), ItemTexts::SEAL_PILL);
}

// A seal's character stays legible on every grade's colour: dark on the light ones, light on the dark.
TEST(SealContrastTest, TheSealsCharacterContrastsWithEveryGradeColour) {
    // Relative luminance and contrast ratio of sRGB colours; 3:1 is the floor for large text.
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    const auto luminance = [&](const engine::Color& c) {
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    };
    engine::GameObject seal("seal");
    seal.AddComponent<engine::Image>();
    auto& glyph = seal.AddComponent<engine::Text>();
    for (int32_t grade = 0; ItemTexts::GradeColor(grade); ++grade) {
        ItemTexts::TintSeal(&seal, grade);
        const float fill = luminance(seal.GetComponent<engine::Image>()->color);
        const float ink = luminance(glyph.color);
        const float ratio = (std::max(fill, ink) + 0.05f) / (std::min(fill, ink) + 0.05f);
        EXPECT_GE(ratio, 3.0f) << "grade " << grade;
    }
    const engine::Color before = seal.GetComponent<engine::Image>()->color;
    ItemTexts::TintSeal(&seal, 99);
    EXPECT_EQ(seal.GetComponent<engine::Image>()->color, before) << "a grade outside the table leaves the seal";
}

// The gacha shop's cards carry the seal of what they sell.
TEST_F(SealTest, ShopCardsCarryTheSealOfWhatTheySell) {
    Tap("StartPanel/start_Btn");
    Tap("DownPanel/shop_Btn");
    for (size_t i = 0; i < Profile().ShopList().size(); ++i) {
        const std::string card = "ShopPanel/ShopPrefab[" + std::to_string(i) + "]";
        const ShopType type = Profile().ShopList()[i]->name;
        const std::string& glyph = type == ShopType::武器   ? ItemTexts::SEAL_WEAPON
                                   : type == ShopType::功法 ? ItemTexts::SEAL_SKILL
                                                            : ItemTexts::SEAL_SPIRIT;
        EXPECT_EQ(Glyph(card), glyph) << card;
    }
}

}  // namespace
