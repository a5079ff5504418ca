/*
 * Builds the bag panel with its four lists, then one detail panel for each kind of item in them.
 * Constant tables pair a widget's name, caption and style with the member that will point to it,
 * and the function templates after them do the layout, so another line on a sheet is another table
 * row. Layout runs through cursors that hand out bands, so the order of the calls decides what
 * sits where. Each panel is assembled on a detached object and wired completely before the context
 * receives it.
 */
#include "scene/BagScreens.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <type_traits>

#include "game/panel/panel1/BagPanel.h"
#include "game/panel/panel2/DanAttributePanel.h"
#include "game/panel/panel2/EquipmentAttributePanel.h"
#include "game/panel/panel2/PropAttributePanel.h"
#include "game/panel/panel2/SkillAttributePanel.h"
#include "game/panel/panel2/StackOutlook.h"
#include "game/tool/ItemTexts.h"
#include "scene/DetailSheet.h"
#include "scene/EntryCard.h"
#include "scene/Field.h"
#include "scene/LayoutCursor.h"
#include "scene/ListArea.h"
#include "scene/OutlookCard.h"
#include "scene/StateLook.h"
#include "scene/TabBar.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"

namespace {

constexpr TextStyle kLeft = Theme::kValueText.Left();
constexpr TextStyle kRight = Theme::kValueText.Right();
constexpr TextStyle kParagraph = Theme::kValueText.Aligned(engine::TextAlign::UpperLeft);

// TabBar::Build gets this table together with the bag, and AddBag then dereferences all four
// buttons to pair them with their lists. A further tab needs a list and an AddTab call as well as
// a row here.
constexpr ButtonField<BagPanel> kTabs[] = {
    {"equipment_Btn", "装备", &BagPanel::equipment_Btn},
    {"skill_Btn", "功法", &BagPanel::skill_Btn},
    {"prop_Btn", "道具", &BagPanel::prop_Btn},
    {"dan_Btn", "丹药", &BagPanel::dan_Btn},
};

constexpr LabelField<EquipmentPrefab> kEquipmentLabels[] = {
    {"name_Txt", "", &EquipmentPrefab::name_Txt, Theme::kNameText.Left()},
    {"equip_Txt", "", &EquipmentPrefab::equip_Txt, Theme::kAccentText},
    {"grade_Txt", "", &EquipmentPrefab::grade_Txt, kRight},
};
constexpr LabelField<SkillPrefab> kSkillLabels[] = {
    {"name_Txt", "", &SkillPrefab::name_Txt, Theme::kNameText.Left()},
    {"equip_Txt", "", &SkillPrefab::equip_Txt, Theme::kAccentText},
    {"grade_Txt", "", &SkillPrefab::grade_Txt, kRight},
};
// Props and pills put an amount in the right-aligned label where equipment and skills put a grade,
// and they have no equip_Txt row.
constexpr LabelField<PropPrefab> kPropLabels[] = {
    {"name_Txt", "", &PropPrefab::name_Txt, Theme::kNameText.Left()},
    {"amount_Txt", "", &PropPrefab::amount_Txt, kRight},
};
constexpr LabelField<DanPrefab> kDanLabels[] = {
    {"name_Txt", "", &DanPrefab::name_Txt, Theme::kNameText.Left()},
    {"amount_Txt", "", &DanPrefab::amount_Txt, kRight},
};

// Every value of the item panels names itself ("等级:lv3"), so the sheets' lines carry no caption.
constexpr LabelField<EquipmentAttributePanel> kEquipmentValues[] = {
    {"grade_Txt", "", &EquipmentAttributePanel::grade_Txt, kLeft},
    {"amount_Txt", "", &EquipmentAttributePanel::amount_Txt, kLeft},
    {"type_Txt", "", &EquipmentAttributePanel::type_Txt, kLeft},
    {"strengthgrade_Txt", "", &EquipmentAttributePanel::strengthgrade_Txt, kLeft},
    {"aggressivity_Txt", "", &EquipmentAttributePanel::aggressivity_Txt, kLeft},
    {"equip_Txt", "", &EquipmentAttributePanel::equip_Txt, kLeft},
};
constexpr ButtonField<EquipmentAttributePanel> kEquipmentActions[] = {
    {"equip_Btn", "配备", &EquipmentAttributePanel::equip_Btn},
    {"up_Btn", "升级", &EquipmentAttributePanel::up_Btn},
    {"strengthen_Btn", "强化", &EquipmentAttributePanel::strengthen_Btn},
    {"cancel_Btn", "返回", &EquipmentAttributePanel::cancel_Btn},
};
constexpr LabelField<SkillAttributePanel> kSkillValues[] = {
    {"skilled_Txt", "", &SkillAttributePanel::skilled_Txt, kLeft},
    {"amount_Txt", "", &SkillAttributePanel::amount_Txt, kLeft},
    {"type_Txt", "", &SkillAttributePanel::type_Txt, kLeft},
    {"star_Txt", "", &SkillAttributePanel::star_Txt, kLeft},
    {"introduce_Txt", "", &SkillAttributePanel::introduce_Txt, kLeft},
    {"equip_Txt", "", &SkillAttributePanel::equip_Txt, kLeft},
};
constexpr ButtonField<SkillAttributePanel> kSkillActions[] = {
    {"equip_Btn", "配备", &SkillAttributePanel::equip_Btn},
    {"up_Btn", "升级", &SkillAttributePanel::up_Btn},
    {"upstar_Btn", "升星", &SkillAttributePanel::upstar_Btn},
    {"cancel_Btn", "返回", &SkillAttributePanel::cancel_Btn},
};
// A single value row: the rest of the sheet above the button goes to the description and the
// outlook card under it.
constexpr LabelField<PropAttributePanel> kPropValues[] = {
    {"amount_Txt", "", &PropAttributePanel::amount_Txt, kLeft},
};
constexpr ButtonField<PropAttributePanel> kPropActions[] = {
    {"cancel_Btn", "返回", &PropAttributePanel::cancel_Btn},
};
constexpr LabelField<DanAttributePanel> kDanValues[] = {
    {"amount_Txt", "", &DanAttributePanel::amount_Txt, kLeft},
};
constexpr ButtonField<DanAttributePanel> kDanActions[] = {
    {"cancel_Btn", "返回", &DanAttributePanel::cancel_Btn},
};
// Stands apart from the values table because DetailSheet gives each value exactly one row, while
// this text takes all the room AddDetail has left.
constexpr LabelField<EquipmentAttributePanel> kEquipmentAbout{"about_Txt", "", &EquipmentAttributePanel::about_Txt,
                                                              kParagraph};
// Handed to AddDetail by address; a null pointer there means the panel has no such line.
constexpr LabelField<EquipmentAttributePanel> kEquipmentNeeds{"needs_Txt", "", &EquipmentAttributePanel::needs_Txt,
                                                              Theme::kHintText.Left()};
constexpr LabelField<SkillAttributePanel> kSkillAbout{"about_Txt", "", &SkillAttributePanel::about_Txt, kParagraph};
constexpr LabelField<SkillAttributePanel> kSkillNeeds{"needs_Txt", "", &SkillAttributePanel::needs_Txt,
                                                      Theme::kHintText.Left()};
constexpr LabelField<PropAttributePanel> kPropIntroduce{"introduce_Txt", "", &PropAttributePanel::introduce_Txt,
                                                        kParagraph};
constexpr LabelField<DanAttributePanel> kDanIntroduce{"introduce_Txt", "", &DanAttributePanel::introduce_Txt,
                                                      kParagraph};
// Unlike the item panels' own values, these rows carry captions. Pills have a fourth row,
// left_Txt, which kPropOutlook leaves out, so a prop's card gets no label for it from its table.
constexpr LabelField<StackOutlook> kPillOutlook[] = {
    {"use_Txt", "用途", &StackOutlook::use_Txt, kLeft},
    {"price_Txt", "炼制价格", &StackOutlook::price_Txt, Theme::kAccentText.Left()},
    {"needs_Txt", "炼制条件", &StackOutlook::needs_Txt, kLeft},
    {"left_Txt", "今日可炼", &StackOutlook::left_Txt, kLeft},
};
constexpr LabelField<StackOutlook> kPropOutlook[] = {
    {"use_Txt", "用途", &StackOutlook::use_Txt, kLeft},
    {"price_Txt", "商店价格", &StackOutlook::price_Txt, Theme::kAccentText.Left()},
    {"needs_Txt", "购买条件", &StackOutlook::needs_Txt, kLeft},
};
// A description over a card under it has room for two lines.
constexpr float kParagraphOverCardHeight = 2 * Theme::kSheetRowHeight;

// An entry template: a card with the seal of its kind, its labels and, at its side, the button
// that opens its detail; the seal is wired for the entries that tint it.
template <class Prefab, size_t N>
engine::Template EntryTemplate(const char* name, const std::string& glyph, const LabelField<Prefab> (&labels)[N],
                               std::type_identity_t<engine::GameObject * Prefab::*> seal = nullptr) {
    // The template runs long after this function has returned, and it holds the glyph and the
    // table by reference. Both must therefore outlive it: pass constants with static lifetime, not
    // a temporary string or a local array. The name is held as a bare pointer, so the same goes
    // for it.
    return [name, &glyph, &labels, seal] {
        EntryCard<Prefab> card(name);
        // The member for the seal is null for props and pills, whose entries keep no pointer to
        // it; the glyph is given for every kind.
        card.Seal(glyph, seal).Labels(labels).SideButton({"t_Btn", "查看", &Prefab::t_Btn});
        return card.Take();
    };
}

// One list of the bag, filling `rect`: its title over its list area.
template <class List>
List& AddList(engine::GameObject& bag, const char* name, engine::Rect rect, const char* title,
              engine::GameObject* List::*content, const char* contentName, const char* placeholder) {
    // The list component lives on a child of the bag, so the returned reference is good for as
    // long as that child exists.
    engine::GameObject& object = bag.CreateChild(name);
    object.rect = rect;
    auto& list = object.template AddComponent<List>();
    LayoutCursor area(LayoutCursor::Bounds(object));
    // The title must take its band before Rest is asked for, or the list area would cover it.
    Widgets::Label(object, "title_Txt", area.Top(Theme::kTitleBandHeight), title, Theme::kTitleText);
    // The content member and its object name are parameters because the lists differ: PropPanel
    // uses prop_Trans where the other three use content.
    ListArea::Build(object, area.Rest(), list, content, contentName, placeholder);
    return list;
}

// Runs in a fixed order: tab buttons, lists with their entry templates, hiding all but the first
// list, then the pairing of buttons with lists, which needs both sides to exist.
void AddBag(const ScreenContext& context) {
    auto object = Widgets::PanelRoot("BagPanel");
    auto& bag = object->AddComponent<BagPanel>();
    LayoutCursor area = LayoutCursor::Inside(*object);
    TabBar::Build(*object, area.Top(Theme::kButtonHeight), bag, kTabs);
    // All four lists get this same rectangle and lie on top of one another, so just one of them
    // may be active at a time.
    const engine::Rect lists = area.Rest();
    bag.equipmentPanel =
        &AddList(*object, "EquipmentPanel", lists, "装备", &EquipmentPanel::content, "content", "背包里还没有装备");
    bag.equipmentPanel->prefab =
        EntryTemplate("EquipmentPrefab", ItemTexts::SEAL_WEAPON, kEquipmentLabels, &EquipmentPrefab::seal);
    bag.skillPanel =
        &AddList(*object, "SkillPanel", lists, "功法", &SkillPanel::content, "content", "背包里还没有功法");
    bag.skillPanel->prefab = EntryTemplate("SkillPrefab", ItemTexts::SEAL_SKILL, kSkillLabels, &SkillPrefab::seal);
    bag.propPanel =
        &AddList(*object, "PropPanel", lists, "道具", &PropPanel::prop_Trans, "prop_Trans", "背包里还没有道具");
    // The template member has its own name in these two lists: prop_Prefab here and dan_Prefab for
    // pills, against prefab for equipment and skills.
    bag.propPanel->prop_Prefab = EntryTemplate("PropPrefab", ItemTexts::SEAL_STONE, kPropLabels);
    bag.danPanel = &AddList(*object, "DanPanel", lists, "丹药", &DanPanel::content, "content", "背包里还没有丹药");
    bag.danPanel->dan_Prefab = EntryTemplate("DanPrefab", ItemTexts::SEAL_PILL, kDanLabels);
    // The equipment tab is the one shown at first.
    bag.skillPanel->Hide();
    bag.propPanel->Hide();
    bag.danPanel->Hide();
    // One StateLook serves the four tabs, each pairing a button with the object of its list. A
    // pair that mixes up two lists would mark the wrong button.
    auto& look = object->AddComponent<StateLook>();
    look.AddTab(*bag.equipment_Btn, bag.equipmentPanel->gameObject());
    look.AddTab(*bag.skill_Btn, bag.skillPanel->gameObject());
    look.AddTab(*bag.prop_Btn, bag.propPanel->gameObject());
    look.AddTab(*bag.dan_Btn, bag.danPanel->gameObject());
    // Comes last because object is null after the move; anything still to be added to the bag
    // belongs above this line.
    context.AddPanel(std::move(object));
}

// What a detail sheet holds under its description: built into the sheet, off the cursor's top.
template <class Panel>
using SheetCard = std::function<void(engine::GameObject& sheet, LayoutCursor& inside, Panel& panel)>;

// A detail panel: the item's seal and name as its title over a card holding its values and
// actions as a sheet; a line of what the actions ask, when given, stands over the actions, and a
// paragraph, when given, fills the room left between them, or two lines of it over a card.
template <class Panel, size_t V, size_t A>
Panel& AddDetail(const ScreenContext& context, const char* name, const std::string& glyph,
                 const LabelField<Panel> (&values)[V], const ButtonField<Panel> (&actions)[A],
                 const LabelField<Panel>* paragraph = nullptr,
                 const LabelField<std::type_identity_t<Panel>>* needs = nullptr,
                 const SheetCard<std::type_identity_t<Panel>>& card = {}) {
    // Panel is deduced from the tables alone: the later parameters that go through type_identity_t
    // take no part, which lets callers pass a plain nullptr for needs and still reach the card
    // argument.
    auto object = Widgets::PanelRoot(name);
    auto& panel = object->template AddComponent<Panel>();
    LayoutCursor area = LayoutCursor::Inside(*object);
    panel.name_Txt = &Widgets::SealedTitle(*object, area.Top(Theme::kTitleBandHeight), glyph);
    engine::GameObject& sheet = Widgets::Card(*object, "sheet", area.Rest());
    // A second cursor, for the inside of the sheet; the first one only divides the panel into
    // title and sheet.
    LayoutCursor inside = LayoutCursor::Inside(sheet);
    // Takes the actions off the bottom and the values off the top, and leaves the cursor holding
    // the gap between. Equipment, for example, uses six rows from the top and one button band from
    // the bottom.
    DetailSheet::Build(sheet, inside, panel, values, actions);
    // Must follow DetailSheet::Build: the next band from the bottom is then the one right above
    // the buttons. Asked for earlier, it would end up below them.
    if (needs)
        needs->Wire(panel, Widgets::Label(sheet, needs->name, inside.Bottom(Theme::kSheetRowHeight), "", needs->style));
    if (paragraph) {
        // An empty std::function tests false, so without a card the paragraph gets the whole gap.
        // With one, it is held to two rows and the card is built in what remains: a prop's sheet
        // goes one value row, two description rows, then the card.
        const engine::Rect room = card ? inside.Top(kParagraphOverCardHeight) : inside.Rest();
        paragraph->Wire(panel, Widgets::Label(sheet, paragraph->name, room, paragraph->caption, paragraph->style));
    }
    if (card) card(sheet, inside, panel);
    // Moving the unique_ptr hands over ownership but leaves the object where it is, so the panel
    // reference returned below still points to it.
    context.AddPanel(std::move(object));
    return panel;
}

// The card of what a pill or a prop is good for, written by a stack outlook on the panel.
template <class Panel>
SheetCard<Panel> StackCard(std::span<const LabelField<StackOutlook>> lines, StackOutlook::Source source) {
    // The span is copied but not the rows it refers to, so the table must outlive the returned
    // function. The constexpr tables above do.
    return [lines, source](engine::GameObject& sheet, LayoutCursor& inside, Panel& panel) {
        // The outlook is added to the panel's object rather than to the sheet, so it shares a
        // lifetime with the panel that its shown callback captures by reference.
        auto& outlook = panel.gameObject().template AddComponent<StackOutlook>();
        outlook.shown = [&panel] { return panel.Shown(); };
        // Shop for props and Refining for pills; it has to match the table passed as lines, whose
        // captions speak of shop prices or of refining prices.
        outlook.source = source;
        OutlookCard::Build(sheet, inside, outlook, lines, Theme::kInkRaised);
    };
}

// A worn item's equip button is muted: the sheet already says it is in use.
template <class Panel>
void MuteWhileWorn(Panel& panel) {
    // The state is read from the text on the sheet, not from the item, so equip_Txt has to be
    // written with exactly the wording of ItemTexts::WornState for the look to follow. Both
    // members must already be wired, hence the call after AddDetail.
    panel.gameObject().template AddComponent<StateLook>().AddWhileReads(*panel.equip_Btn, *panel.equip_Txt,
                                                                        ItemTexts::WornState(true), Theme::kMutedLook);
}

}  // namespace

// Equipment and skills need two more steps once AddDetail has returned, the seal pointer and the
// muted button; props and pills need neither, so their returned panels are ignored.
void BuildBagScreens(const ScreenContext& context) {
    AddBag(context);
    auto& equipment = AddDetail(context, "EquipmentAttributePanel", ItemTexts::SEAL_WEAPON, kEquipmentValues,
                                kEquipmentActions, &kEquipmentAbout, &kEquipmentNeeds);
    // AddDetail keeps only the name label from the title, so the seal object is looked up by name
    // here. Renaming that object means changing this string and the one for skills.
    equipment.seal = equipment.gameObject().Find("seal");
    MuteWhileWorn(equipment);
    auto& skill = AddDetail(context, "SkillAttributePanel", ItemTexts::SEAL_SKILL, kSkillValues, kSkillActions,
                            &kSkillAbout, &kSkillNeeds);
    skill.seal = skill.gameObject().Find("seal");
    MuteWhileWorn(skill);
    // No needs line, hence the nullptr; the conditions appear as a row of the outlook card
    // instead.
    AddDetail(context, "PropAttributePanel", ItemTexts::SEAL_STONE, kPropValues, kPropActions, &kPropIntroduce, nullptr,
              StackCard<PropAttributePanel>(kPropOutlook, StackOutlook::Source::Shop));
    AddDetail(context, "DanAttributePanel", ItemTexts::SEAL_PILL, kDanValues, kDanActions, &kDanIntroduce, nullptr,
              StackCard<DanAttributePanel>(kPillOutlook, StackOutlook::Source::Refining));
}
