/*
 * Drives the booted game to the battle report by clicking its own buttons, then draws the whole
 * scene into a memory surface with report texts of the greatest lengths. The renderer's record of
 * the drawn label tells whether a line was wrapped and which colours and grounds its parts were
 * given, so no pixels need to be read back.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/Layout.h"
#include "engine/Text.h"
#include "front/canvas/CanvasPlacement.h"
#include "front/sdl/FontLocator.h"
#include "front/sdl/FontSet.h"
#include "front/sdl/SceneRenderer.h"
#include "front/sdl/SdlHandles.h"
#include "support/BootedGame.h"

namespace {

constexpr engine::Color kReportGround = engine::Color::FromBytes(0x0b, 0x0c, 0x10);  // the report's plate

// The battle report on the stage as a fight writes it, drawn as the window draws it.
class BattleReportTest : public BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        for (const char* button : {"StartPanel/start_Btn", "DownPanel/map_Btn"}) Click(button);
        Click("MapPanel/t_Btn");
        report = scene->root().Find("LevelPanel")->Find("fight_Txt")->GetComponent<engine::Text>();
        // The label's parent is switched on by hand, so the report is drawn without a fight having
        // to be fought.
        report->gameObject().parent()->SetActive(true);
    }
    // Takes a panel and a descendant parted by one slash; both must exist in the scene, as the
    // lookups are followed directly.
    void Click(const std::string& path) {
        const size_t slash = path.find('/');
        scene->root()
            .Find(path.substr(0, slash))
            ->Find(path.substr(slash + 1))
            ->GetComponent<engine::Button>()
            ->Click();
    }
    // The report as drawn with `text`.
    SceneRenderer::DrawnLabel Drawn(const std::string& text) {
        report->text = text;
        // Declared before the renderer and the drawer, the surface outlives both when the function
        // returns.
        SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32));
        RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
        SceneRenderer drawer(*renderer, fonts);
        engine::Layout::Arrange(scene->root());
        drawer.Draw(CanvasPlacement::Place(scene->root()), {}, false);
        for (const SceneRenderer::DrawnLabel& label : drawer.Labels())
            if (label.object == &report->gameObject()) return label;
        // ASSERT macros need a function returning void, so the failure is recorded here and an
        // empty label goes back to the caller.
        ADD_FAILURE() << "the report is not drawn";
        return {};
    }

    FontSet fonts{FontLocator::Find("")};
    engine::Text* report = nullptr;
};

TEST_F(BattleReportTest, EachLineStaysWholeAndEveryPartReadsOnItsPlate) {
    const std::string head = "<color=yellow>战报:</color>\n";
    const std::string gains = "挑战成功\n<color=green>收获:</color>\n经验+1234567\n金币+1234567";
    const char* lines[] = {
        "叶玄造成伤害16,击杀了野兔精\n",
        "叶玄造成伤害123456,伤害少于花斑蛇的生命值\n挑战失败",
        "叶玄造成伤害123456789,击杀了九头蛇君\n",
        "叶玄造成伤害1234567,伤害少于九头蛇君的生命值\n挑战失败",
        // The tower's longest names, against the most a strike can do.
        "叶玄造成伤害2147483647,伤害少于镇妖塔·赤练蛇母的生命值\n挑战失败",
        "叶玄造成伤害2147483647,击杀了镇妖塔·镇塔之主\n",
    };
    for (const char* line : lines) {
        // A line ending in a newline tells of a kill and is followed by the gains; the others
        // already end with the defeat.
        const std::string text = head + line + (std::string(line).ends_with("\n") ? gains : "");
        const SceneRenderer::DrawnLabel drawn = Drawn(text);
        EXPECT_FALSE(drawn.wrapped) << line;
        // The loop reads both lists with one index, so a mismatch has to stop the test here.
        ASSERT_EQ(drawn.colors.size(), drawn.grounds.size());
        for (size_t i = 0; i < drawn.colors.size(); ++i) {
            const engine::Color ground = drawn.grounds[i].value_or(kReportGround);
            EXPECT_GE(engine::Color::Contrast(drawn.colors[i], ground), 4.5) << line << " part " << i;
        }
    }
}

}  // namespace
