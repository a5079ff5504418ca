#include "scene/GuideScreens.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

#include "game/guide/BossGuide.h"
#include "game/guide/DotRules.h"
#include "game/guide/DotView.h"
#include "game/guide/BossRowLook.h"
#include "game/guide/FightAdvice.h"
#include "game/guide/MapGuide.h"
#include "game/guide/MapRowLook.h"
#include "game/guide/MomentOverlay.h"
#include "game/guide/MomentWatch.h"
#include "engine/Polygon.h"
#include "game/panel/panel1/ChallengePanel.h"
#include "game/panel/panel1/MapPanel.h"
#include "scene/LayoutCursor.h"
#include "scene/Stage.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"

namespace {

constexpr float kStageWidth = Theme::kCanvasWidth;

// A label of the stage on a plate as wide as its text, hidden until its guide has something to say.
engine::Text& StageLine(engine::GameObject& area, const char* holderName, const char* labelName, engine::Rect rect,
                        const TextStyle& style, const engine::TextPlate& plate) {
    engine::GameObject& holder = area.CreateChild(holderName);
    holder.rect = rect;
    engine::Text& label = Widgets::Label(holder, labelName, LayoutCursor::Bounds(holder), "", style);
    label.plate = plate;
    holder.SetActive(false);
    return label;
}

// The object at a path of names from `root`, each found below the one before it.
engine::GameObject& At(engine::GameObject& root, const std::string& path) {
    engine::GameObject* object = &root;
    for (size_t from = 0; object && from <= path.size();) {
        const size_t to = std::min(path.find('/', from), path.size());
        object = object->Find(path.substr(from, to - from));
        from = to + 1;
    }
    if (!object) throw std::logic_error("GuideScreens: no " + path);
    return *object;
}

// A red dot at the button's top right corner, hidden until a rule lights it.
engine::GameObject& Dot(engine::GameObject& button) {
    const engine::Rect place{button.rect.w - Theme::kDotSize - Theme::kDotInset, Theme::kDotInset, Theme::kDotSize,
                             Theme::kDotSize};
    engine::GameObject& dot = Widgets::Box(button, "red_dot", place, Theme::kDot);
    dot.GetComponent<engine::Image>()->cornerRadius = Theme::kDotSize / 2;
    dot.SetActive(false);
    return dot;
}

void AddDots(const ScreenContext& context) {
    auto& view = context.canvas.CreateChild("dot_marks").AddComponent<DotView>();
    std::set<std::string> placed;
    for (const DotRules::Rule& rule : DotRules::All())
        for (const std::string& path : rule.buttons)
            if (placed.insert(path).second) view.AddDot(path, Dot(At(context.canvas, path)));
}

// The moments' overlay across the stage's middle: a burst of light behind a banner and its line,
// hidden between moments; the watch and the overlay run on `guide`.
void AddMoments(engine::GameObject& stage, engine::GameObject& guide) {
    auto& watch = guide.AddComponent<MomentWatch>();
    auto& overlay = guide.AddComponent<MomentOverlay>();
    overlay.queue = &watch.Queue();
    engine::GameObject& root = stage.CreateChild("moment_root");
    root.rect = {Theme::kMargin, Theme::kMomentTop, Theme::kStageColumnWidth, Theme::kMomentHeight};
    engine::GameObject& burst = root.CreateChild("moment_burst");
    burst.rect = LayoutCursor::Bounds(root);
    overlay.burst = &burst.AddComponent<engine::Polygon>();
    overlay.burst->color = Theme::kMomentBurst;
    overlay.burstRadius = Theme::kMomentBurstRadius;
    LayoutCursor lines(
        LayoutCursor::Centre(
            LayoutCursor::Bounds(root), Theme::kStageColumnWidth,
            LayoutCursor::StackHeight({Theme::kMomentBannerHeight, Theme::kGuideNameHeight}, Theme::kGapLine)),
        Theme::kGapLine);
    overlay.banner_Txt =
        &Widgets::Label(root, "moment_banner_Txt", lines.Top(Theme::kMomentBannerHeight), "", Theme::kMomentBannerText);
    overlay.banner_Txt->plate = Theme::kMomentPlate;
    overlay.banner_Txt->ShrinkToFit(Theme::kTextLarge);
    overlay.detail_Txt =
        &Widgets::Label(root, "moment_detail_Txt", lines.Top(Theme::kGuideNameHeight), "", Theme::kMomentDetailText);
    overlay.detail_Txt->plate = Theme::kMomentPlate;
    overlay.detail_Txt->ShrinkToFit(Theme::kTextSmall);
    overlay.root = &root;
    root.SetActive(false);
}

template <class Panel>
Panel& PanelIn(const ScreenContext& context, const char* name) {
    return *context.panelArea.Find(name)->GetComponent<Panel>();
}

}  // namespace

void GuideScreens::MapRow(engine::GameObject& card, engine::Rect area, MapPrefab& entry) {
    auto& look = card.AddComponent<MapRowLook>();
    LayoutCursor lines(
        LayoutCursor::Centre(area, area.w,
                             LayoutCursor::StackHeight({Theme::kGuideNameHeight, Theme::kGuideLineHeight,
                                                        Theme::kGuideLineHeight, Theme::kGuideLineHeight},
                                                       Theme::kGuideLineGap)),
        Theme::kGuideLineGap);
    LayoutCursor head(lines.Top(Theme::kGuideNameHeight), Theme::kGap);
    const engine::Rect seal = head.Right(Theme::kRecommendWidth);
    entry.name_Txt = &Widgets::Label(card, "name_Txt", head.Rest(), "", Theme::kNameText.Left());
    entry.name_Txt->ShrinkToFit(Theme::kTextSmall);
    engine::Text& mark = Widgets::Label(card, "recommend_seal", seal, "推荐", Theme::kRecommendText);
    mark.plate = Theme::kRecommendPlate;
    look.seal = &mark.gameObject();
    look.seal->SetActive(false);
    look.range_Txt = &Widgets::Label(card, "range_Txt", lines.Top(Theme::kGuideLineHeight), "", Theme::kGuideText);
    look.pay_Txt = &Widgets::Label(card, "pay_Txt", lines.Top(Theme::kGuideLineHeight), "", Theme::kGuideText);
    look.verdict_Txt = &Widgets::Label(card, "verdict_Txt", lines.Top(Theme::kGuideLineHeight), "", Theme::kGuideText);
}

void GuideScreens::BossRow(engine::GameObject& card, engine::Rect area, ChallengePrefab& entry) {
    auto& look = card.AddComponent<BossRowLook>();
    LayoutCursor lines(LayoutCursor::Centre(area, area.w,
                                            LayoutCursor::StackHeight({Theme::kGuideNameHeight, Theme::kGuideLineHeight,
                                                                       Theme::kGuideLineHeight},
                                                                      Theme::kGuideLineGap)),
                       Theme::kGuideLineGap);
    const auto head = LayoutCursor::Split(lines.Top(Theme::kGuideNameHeight), 2);
    entry.name_Txt = &Widgets::Label(card, "name_Txt", head[0], "", Theme::kAccentText.Left());
    entry.name_Txt->ShrinkToFit(Theme::kTextSmall);
    entry.hp_Txt = &Widgets::Label(card, "hp_Txt", head[1], "", Theme::kSmallText.Left());
    look.reward_Txt = &Widgets::Label(card, "reward_Txt", lines.Top(Theme::kGuideLineHeight), "", Theme::kGuideText);
    look.verdict_Txt = &Widgets::Label(card, "verdict_Txt", lines.Top(Theme::kGuideLineHeight), "", Theme::kGuideText);
}

void GuideScreens::Build(const ScreenContext& context) {
    MapPanel& maps = PanelIn<MapPanel>(context, "MapPanel");
    auto& mapGuide = maps.gameObject().AddComponent<MapGuide>();
    mapGuide.panel = &maps;
    mapGuide.levelPanel = context.uiManager.levelPanel;
    mapGuide.looks = {{Theme::kCurrentTabLook.fill, Theme::kCurrentTabLook.caption},
                      {Theme::kMutedLook.fill, Theme::kMutedLook.caption},
                      Theme::kVerdictSure,
                      Theme::kVerdictChancy,
                      Theme::kVerdictHopeless,
                      Theme::kTextSmall};

    ChallengePanel& bosses = PanelIn<ChallengePanel>(context, "ChallengePanel");
    auto& bossGuide = bosses.gameObject().AddComponent<BossGuide>();
    bossGuide.panel = &bosses;
    bossGuide.beaten = Theme::kVerdictSure;
    bossGuide.short_ = Theme::kVerdictHopeless;

    // On the stage's last child, so that it reads a strike in the frame the strike comes.
    engine::GameObject& guide = context.battleArea.CreateChild("stage_guide");
    auto& advice = guide.AddComponent<FightAdvice>();
    advice.levelPanel = context.uiManager.levelPanel;
    advice.endlessPanel = context.uiManager.endlessPanel;
    const float adviceTop = Theme::kStageFloor - Theme::kAdviceHeight;
    advice.advice_Txt = &StageLine(context.battleArea, "advice_plate", "advice_Txt",
                                   {Theme::kMargin, adviceTop, kStageWidth - 2 * Theme::kMargin, Theme::kAdviceHeight},
                                   Theme::kAdviceText, Theme::kAdvicePlate);
    advice.tower_Txt = &StageLine(context.battleArea, "tower_plate", "tower_Txt",
                                  {Theme::kMargin, Theme::kStageFloor - Theme::kGuideNameHeight,
                                   kStageWidth - 2 * Theme::kMargin, Theme::kGuideNameHeight},
                                  Theme::kTowerLineText, Theme::kTowerPlate);
    advice.tower_plate = advice.tower_Txt->gameObject().parent();
    advice.advice_plate = advice.advice_Txt->gameObject().parent();

    AddMoments(context.battleArea, guide);
    AddDots(context);
}
