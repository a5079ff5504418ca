/*
 * Adds the guides to screens that are already built: it finds panels by name, attaches guide
 * components to them and hands those the labels, shapes and panels they work on. Build does this
 * for the whole game, while MapRow and BossRow each fill a single list card, wiring labels into
 * both the entry and a look component. The stage and the home card each get a moment overlay of
 * the same make: a component outside a hidden root, fed by another component's queue, with the
 * burst and the faces under that root.
 */
#include "scene/GuideScreens.h"

#include <algorithm>
#include <memory>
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
#include "game/guide/ShopDots.h"
#include "game/guide/WelcomeBack.h"
#include "engine/Gradient.h"
#include "engine/Polygon.h"
#include "game/panel/panel1/ChallengePanel.h"
#include "game/panel/panel1/MapPanel.h"
#include "game/panel/panel1/ShopPanel.h"
#include "scene/LayoutCursor.h"
#include "scene/Stage.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"

namespace {

constexpr float kStageWidth = Theme::kCanvasWidth;

// A label of the stage on a plate as wide as its text, hidden until its guide has something to say.
engine::Text& StageLine(engine::GameObject& area, const char* holderName, const char* labelName, engine::Rect rect,
                        const TextStyle& style, const engine::TextPlate& plate) {
    // The label fills a holder of its own, and it is the holder that is hidden. Build later
    // reaches it as the label's parent, so nothing may come between the two.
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
    // For "a/b", of length 3, the first pass finds "a" up to 1 and moves on to 2; the second has
    // no slash left, so it takes "b" up to 3 and moves to 4, which ends the loop. A name that is
    // not found ends it early with null.
    for (size_t from = 0; object && from <= path.size();) {
        const size_t to = std::min(path.find('/', from), path.size());
        object = object->Find(path.substr(from, to - from));
        from = to + 1;
    }
    // A path that no longer fits the built screens stops the start with the path in the message,
    // instead of a null being followed later.
    if (!object) throw std::logic_error("GuideScreens: no " + path);
    return *object;
}

// The panel must already stand under panelArea with this component on it, as both results are
// followed without a test.
template <class Panel>
Panel& PanelIn(const ScreenContext& context, const char* name) {
    return *context.panelArea.Find(name)->GetComponent<Panel>();
}

void AddDots(const ScreenContext& context) {
    auto& view = context.canvas.CreateChild("dot_marks").AddComponent<DotView>();
    // Several rules may name the same button. The set lets a path through once, so such a button
    // gets one dot and one entry in the view.
    std::set<std::string> placed;
    for (const DotRules::Rule& rule : DotRules::All())
        for (const std::string& path : rule.buttons)
            if (placed.insert(path).second) view.AddDot(path, GuideScreens::Dot(At(context.canvas, path)));
}

// Each shop entry's draw button carries a dot, lit while that shop's draw waits.
void AddShopDots(const ScreenContext& context) {
    ShopPanel& shops = PanelIn<ShopPanel>(context, "ShopPanel");
    // The capture copies the old factory before the new one is assigned, so the wrapper calls the
    // original and not itself. Entries made before this point have no dot, and wrapping twice
    // would give an entry two.
    shops.shop_Prefab = [entry = shops.shop_Prefab] {
        std::unique_ptr<engine::GameObject> object = entry();
        GuideScreens::Dot(object->GetComponent<ShopPrefab>()->buy_Btn->gameObject());
        return object;
    };
    shops.gameObject().AddComponent<ShopDots>().panel = &shops;
}

// Every object named `name` under `object`.
void CollectNamed(const engine::GameObject& object, const std::string& name,
                  std::vector<const engine::GameObject*>& found) {
    // Goes depth first, a parent before its children; `object` itself is not tested. The pointers
    // are borrowed from the tree and hold while those objects live.
    for (const auto& child : object.children()) {
        if (child->name() == name) found.push_back(child.get());
        CollectNamed(*child, name, found);
    }
}

// A rectangle of `rect`'s size with its corners cut by `cut`, as a polygon's corners.
std::vector<engine::Point> CutCorners(engine::Rect rect, float cut) {
    // Only the size counts, since the corners are in the object's own units. A 100 by 60 box cut
    // by 10 runs from (10, 0) and (90, 0) to (100, 10) and (100, 50), then back along the foot to
    // (0, 10). The cut must not pass half the shorter side, or the edges cross.
    const float r = rect.w, b = rect.h;
    return {{cut, 0}, {r - cut, 0}, {r, cut}, {r, b - cut}, {r - cut, b}, {cut, b}, {0, b - cut}, {0, cut}};
}

// The polygon gets its place and colour here but no corners; the caller or the component that
// drives it sets them.
engine::Polygon& Shape(engine::GameObject& parent, const char* name, engine::Rect rect, engine::Color color) {
    engine::GameObject& object = parent.CreateChild(name);
    object.rect = rect;
    auto& polygon = object.AddComponent<engine::Polygon>();
    polygon.color = color;
    return polygon;
}

// The burst behind an overlay: a box about the overlay's middle, as far as its largest rays reach
// and no further down than `floor` below the overlay's top.
void AddBurst(engine::GameObject& root, MomentOverlay& overlay, float radius, float reach, float floor) {
    // In a root 300 wide and 200 high, radius 90 and reach 60 give 150 each way: the box starts at
    // x 0 and top -50, above the overlay. A floor of 180 leaves min(300, 230), so it is 230 high
    // and ends at 180.
    const float most = radius + reach;
    const float top = root.rect.h / 2 - most;
    overlay.burst =
        &Shape(root, "moment_burst", {root.rect.w / 2 - most, top, 2 * most, std::min(2 * most, floor - top)},
               Theme::kMomentBurst);
    // The overlay gets the same radius, reach and colour that the box was made with. A caller that
    // recolours the burst must change both the polygon's colour and burstLight.
    overlay.burstRadius = radius;
    overlay.burstReach = reach;
    overlay.burstLight = Theme::kMomentBurst;
}

MomentOverlay::BannerFace StageBanner(engine::GameObject& root) {
    MomentOverlay::BannerFace face;
    face.root = &root.CreateChild("moment_banner");
    face.root->rect = LayoutCursor::Bounds(root);
    // StackHeight is given the heights that the Top calls take below, so the lines sit centred as
    // a block. A line added below must be added here too.
    LayoutCursor lines(
        LayoutCursor::Centre(
            LayoutCursor::Bounds(root), root.rect.w,
            LayoutCursor::StackHeight({Theme::kMomentBannerHeight, Theme::kGuideNameHeight}, Theme::kGapLine)),
        Theme::kGapLine);
    face.banner_Txt = &Widgets::Label(*face.root, "moment_banner_Txt", lines.Top(Theme::kMomentBannerHeight), "",
                                      Theme::kMomentBannerText);
    face.banner_Txt->plate = Theme::kMomentPlate;
    face.banner_Txt->fitDownTo = Theme::kTextLarge;
    face.detail_Txt = &Widgets::Label(*face.root, "moment_detail_Txt", lines.Top(Theme::kGuideNameHeight), "",
                                      Theme::kMomentDetailText);
    face.detail_Txt->plate = Theme::kMomentPlate;
    face.detail_Txt->fitDownTo = Theme::kMomentDetailSmallest;
    return face;
}

// A drawn item's card: its frame in the grade's colour round a deep fill, the seal and the grade
// along its top, the name under them.
MomentOverlay::CardFace DrawCard(engine::GameObject& root) {
    MomentOverlay::CardFace face;
    face.root = &root.CreateChild("moment_card");
    face.root->rect = LayoutCursor::Bounds(root);
    const engine::Rect bounds = LayoutCursor::Bounds(*face.root);
    // The edge is created before the fill, which covers all but a rim of it: the frame is what
    // shows of the larger shape round the smaller one.
    face.edge = &Shape(*face.root, "card_edge", bounds, Theme::kGold);
    face.edge->points = CutCorners(bounds, Theme::kCardCut);
    const engine::Rect inner = LayoutCursor::Inset(bounds, Theme::kCardEdge, Theme::kCardEdge);
    // The inset is in the object's rect, so the corners again need only the inner size. Both
    // shapes use the same cut.
    Shape(*face.root, "card_fill", inner, Theme::kCardFill).points = CutCorners(inner, Theme::kCardCut);
    LayoutCursor lines(
        LayoutCursor::Centre(bounds, bounds.w - 2 * Theme::kGap,
                             LayoutCursor::StackHeight({Theme::kCardSeal, Theme::kCardNameHeight}, Theme::kGapLine)),
        Theme::kGapLine);
    // The top line is shared out from the left: the seal takes its square first, and the grade
    // gets the rest.
    LayoutCursor head(lines.Top(Theme::kCardSeal), Theme::kGap);
    face.seal_Txt = &Widgets::Label(*face.root, "card_seal_Txt", head.Left(Theme::kCardSeal), "", Theme::kCardSealText);
    face.seal_Txt->plate = Theme::kCardSealPlate;
    face.grade_Txt = &Widgets::Label(*face.root, "card_grade_Txt", head.Rest(), "", Theme::kCardGradeText);
    face.grade_Txt->KeepLegibleOn({Theme::kInkDeep, Theme::kNameContrast, Theme::kCardGradePlate});
    face.name_Txt =
        &Widgets::Label(*face.root, "card_name_Txt", lines.Top(Theme::kCardNameHeight), "", Theme::kNameText);
    face.name_Txt->fitDownTo = Theme::kTextSmall;
    return face;
}

// The moments' overlay low at the enemy's side: a burst of light behind a banner and its line,
// or behind a drawn item's card, hidden between moments; the watch and the overlay run on `guide`.
void AddMoments(engine::GameObject& stage, engine::GameObject& guide) {
    // The watch is added before the overlay that takes moments from its queue, so that a moment
    // can show in the frame it is queued. Both sit on `guide`, so the queue the overlay points to
    // lives as long as it does.
    auto& watch = guide.AddComponent<MomentWatch>();
    auto& overlay = guide.AddComponent<MomentOverlay>();
    overlay.queue = &watch.Queue();
    engine::GameObject& root = stage.CreateChild("moment_root");
    root.rect = {kStageWidth - Theme::kMargin - Theme::kMomentWidth, Theme::kMomentTop, Theme::kMomentWidth,
                 Theme::kMomentHeight};
    // The last argument is the foot of the battle area measured from the overlay's top, because
    // AddBurst works in the root's units. The burst is made before the banner and the card so that
    // it lies behind them.
    AddBurst(root, overlay, Theme::kMomentBurstRadius, Theme::kMomentBurstReach,
             Theme::kBattleAreaHeight - Theme::kMomentTop);
    overlay.banner = StageBanner(root);
    overlay.card = DrawCard(root);
    // Takes the damage labels that exist now; one added to the stage later would not be in the
    // list.
    CollectNamed(stage, "damage_Txt", overlay.yieldTo);
    overlay.root = &root;
    // Hides the burst, banner and card together. The overlay component is on `guide`, outside this
    // root, so it is not switched off with them.
    root.SetActive(false);
}

// The welcome back over the home card's head, its moments queued by the start screen as it goes.
void AddWelcome(const ScreenContext& context) {
    // The queue belongs to the component on the start panel, while the overlay that reads it sits
    // on the home card's head, so the start panel must live at least as long as the overlay reads.
    auto& welcome = context.canvas.Find("StartPanel")->AddComponent<WelcomeBack>();
    engine::GameObject& head = *context.panelArea.Find("HomeCard")->Find("home_head");
    auto& overlay = head.AddComponent<MomentOverlay>();
    overlay.queue = &welcome.Queue();
    engine::GameObject& root = head.CreateChild("welcome_root");
    root.rect = LayoutCursor::Bounds(head);
    auto& ground = root.AddComponent<engine::Gradient>();
    ground.top = Theme::kWelcomeTop;
    ground.bottom = Theme::kWelcomeFoot;
    // With no reach, the box is as wide as twice the radius, and the head's own height as floor
    // keeps it from hanging below the head.
    AddBurst(root, overlay, Theme::kWelcomeBurstRadius, 0, root.rect.h);
    // AddBurst has just set the stage's burst colour, so both places that hold it are replaced
    // here.
    overlay.burst->color = overlay.burstLight = Theme::kWelcomeBurst;
    MomentOverlay::BannerFace& face = overlay.banner;
    face.root = &root.CreateChild("welcome_lines");
    face.root->rect = LayoutCursor::Bounds(root);
    // Three lines here, against two on the stage: the third is the note, which the stage's banner
    // leaves unset.
    LayoutCursor lines(
        LayoutCursor::Centre(
            LayoutCursor::Bounds(root), root.rect.w - 2 * Theme::kMargin,
            LayoutCursor::StackHeight(
                {Theme::kWelcomeBannerHeight, Theme::kWelcomeLineHeight, Theme::kWelcomeLineHeight}, Theme::kGapLine)),
        Theme::kGapLine);
    face.banner_Txt =
        &Widgets::Label(*face.root, "welcome_Txt", lines.Top(Theme::kWelcomeBannerHeight), "", Theme::kBannerText);
    face.detail_Txt =
        &Widgets::Label(*face.root, "away_Txt", lines.Top(Theme::kWelcomeLineHeight), "", Theme::kWelcomeDetailText);
    face.note_Txt =
        &Widgets::Label(*face.root, "reward_Txt", lines.Top(Theme::kWelcomeLineHeight), "", Theme::kWelcomeNoteText);
    overlay.root = &root;
    root.SetActive(false);
}

}  // namespace

engine::GameObject& GuideScreens::Dot(engine::GameObject& button) {
    // Sits in the top right corner, inset from both edges: on a button 120 wide, a dot of 16 with
    // an inset of 4 starts at x 100 and ends at 116. The button's rect must have its final size by
    // now, as the place is worked out once.
    const engine::Rect place{button.rect.w - Theme::kDotSize - Theme::kDotInset, Theme::kDotInset, Theme::kDotSize,
                             Theme::kDotSize};
    engine::GameObject& dot = Widgets::Box(button, DotRules::DOT, place, Theme::kDot);
    // A radius of half the side makes the square box a circle.
    dot.GetComponent<engine::Image>()->cornerRadius = Theme::kDotSize / 2;
    dot.SetActive(false);
    return dot;
}

void GuideScreens::MapRow(engine::GameObject& card, engine::Rect area, MapPrefab& entry) {
    // The look component gets the labels that exist for the guide, while the name goes to the
    // entry, whose own code fills it.
    auto& look = card.AddComponent<MapRowLook>();
    LayoutCursor lines(
        LayoutCursor::Centre(area, area.w,
                             LayoutCursor::StackHeight({Theme::kGuideNameHeight, Theme::kGuideLineHeight,
                                                        Theme::kGuideLineHeight, Theme::kGuideLineHeight},
                                                       Theme::kGuideLineGap)),
        Theme::kGuideLineGap);
    LayoutCursor head(lines.Top(Theme::kGuideNameHeight), Theme::kGap);
    // The seal's room is taken from the right before the name gets the rest. It stays reserved
    // while the seal is hidden, so the name neither moves nor runs under it.
    const engine::Rect seal = head.Right(Theme::kRecommendWidth);
    entry.name_Txt = &Widgets::Label(card, "name_Txt", head.Rest(), "", Theme::kNameText.Left());
    entry.name_Txt->fitDownTo = Theme::kTextSmall;
    engine::Text& mark = Widgets::Label(card, "recommend_seal", seal, "推荐", Theme::kRecommendText);
    mark.plate = Theme::kRecommendPlate;
    look.seal = &mark.gameObject();
    // Starts hidden, so a card shows no recommendation until the seal is switched on.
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
    // Name and health share the first line in two halves and both belong to the entry; the two
    // lines below belong to the look.
    const auto head = LayoutCursor::Split(lines.Top(Theme::kGuideNameHeight), 2);
    entry.name_Txt = &Widgets::Label(card, "name_Txt", head[0], "", Theme::kAccentText.Left());
    entry.name_Txt->fitDownTo = Theme::kTextSmall;
    entry.hp_Txt = &Widgets::Label(card, "hp_Txt", head[1], "", Theme::kSmallText.Left());
    look.reward_Txt = &Widgets::Label(card, "reward_Txt", lines.Top(Theme::kGuideLineHeight), "", Theme::kGuideText);
    look.verdict_Txt = &Widgets::Label(card, "verdict_Txt", lines.Top(Theme::kGuideLineHeight), "", Theme::kGuideText);
}

void GuideScreens::Build(const ScreenContext& context) {
    MapPanel& maps = PanelIn<MapPanel>(context, "MapPanel");
    auto& mapGuide = maps.gameObject().AddComponent<MapGuide>();
    mapGuide.panel = &maps;
    mapGuide.levelPanel = context.uiManager.levelPanel;
    // The values are matched to the looks by position, so their order must follow that of the
    // struct's fields.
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
    // Measured up from the stage floor, so the plate's foot rests on it. The tower line below is
    // placed the same way and shares that foot, whatever the two heights are.
    const float adviceTop = Theme::kStageFloor - Theme::kAdviceHeight;
    engine::Text& adviceLine =
        StageLine(context.battleArea, "advice_plate", "advice_Txt",
                  {Theme::kMargin, adviceTop, kStageWidth - 2 * Theme::kMargin, Theme::kAdviceHeight},
                  Theme::kAdviceText, Theme::kAdvicePlate);
    engine::Text& towerLine = StageLine(context.battleArea, "tower_plate", "tower_Txt",
                                        {Theme::kMargin, Theme::kStageFloor - Theme::kGuideNameHeight,
                                         kStageWidth - 2 * Theme::kMargin, Theme::kGuideNameHeight},
                                        Theme::kTowerLineText, Theme::kTowerPlate);
    AddMoments(context.battleArea, guide);
    // After the moments' overlay, so that it sees a moment in the frame the moment begins.
    auto& advice = guide.AddComponent<FightAdvice>();
    advice.levelPanel = context.uiManager.levelPanel;
    advice.endlessPanel = context.uiManager.endlessPanel;
    advice.advice_Txt = &adviceLine;
    // The parent is the holder StageLine made, so the guide can show or hide the plate and its
    // text together.
    advice.advice_plate = adviceLine.gameObject().parent();
    advice.tower_Txt = &towerLine;
    advice.tower_plate = towerLine.gameObject().parent();
    // Found by name, so AddMoments must have run first; before that there is no such object.
    advice.moment_root = context.battleArea.Find("moment_root");
    AddWelcome(context);
    // The dots' paths start at the canvas, so the buttons they name must all be built by now, or
    // At throws.
    AddDots(context);
    AddShopDots(context);
}
