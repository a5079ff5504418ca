#include "scene/BagScreens.h"

#include <memory>
#include <string>

#include "engine/Image.h"
#include "engine/ScrollRect.h"
#include "engine/VerticalLayout.h"
#include "game/panel/panel1/BagPanel.h"
#include "game/panel/panel2/DanAttributePanel.h"
#include "game/panel/panel2/EquipmentAttributePanel.h"
#include "game/panel/panel2/PropAttributePanel.h"
#include "game/panel/panel2/SkillAttributePanel.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"

// Every object carrying a behaviour is built off the scene, its fields wired, and only then put
// under the panel area: it wakes there with everything in place.
namespace {

constexpr float kInnerWidth = Theme::kCanvasWidth - 2 * Theme::kMargin;
constexpr float kEntryHeight = 128;
constexpr float kRowHeight = 72;

std::unique_ptr<engine::GameObject> NewObject(std::string name, engine::Rect rect) {
    auto object = std::make_unique<engine::GameObject>(std::move(name));
    object->rect = rect;
    object->AddComponent<engine::Image>().color = Theme::kInkRaised;
    return object;
}

// An entry's card: the whole card is its button, the labels lie on it.
template <class Prefab>
std::unique_ptr<engine::GameObject> EntryCard(std::string name, Prefab*& prefab) {
    auto entry = std::make_unique<engine::GameObject>(std::move(name));
    entry->rect = {0, 0, kInnerWidth, kEntryHeight};
    prefab = &entry->AddComponent<Prefab>();
    engine::GameObject& card = Widgets::Box(*entry, "t_Btn", entry->rect, Theme::kInkDeep);
    card.GetComponent<engine::Image>()->cornerRadius = Theme::kCorner;
    prefab->t_Btn = &card.AddComponent<engine::Button>();
    return entry;
}

engine::Text& EntryLabel(engine::GameObject& entry, std::string name, float x, float width, engine::TextAlign align) {
    return Widgets::Label(entry, std::move(name), {x, 0, width, kEntryHeight}, "", Theme::kText, Theme::kParchment,
                          align);
}

// Weapon and technique entries: name, in-use mark, level.
template <class Prefab>
engine::Template GradedEntryTemplate(std::string name) {
    return [name] {
        Prefab* prefab = nullptr;
        auto entry = EntryCard(name, prefab);
        const float third = (kInnerWidth - 2 * Theme::kMargin) / 3;
        prefab->name_Txt = &EntryLabel(*entry, "name_Txt", Theme::kMargin, third, engine::TextAlign::MiddleLeft);
        prefab->equip_Txt = &EntryLabel(*entry, "equip_Txt", Theme::kMargin + third, third, engine::TextAlign::MiddleCenter);
        prefab->equip_Txt->color = Theme::kGold;
        prefab->grade_Txt = &EntryLabel(*entry, "grade_Txt", Theme::kMargin + 2 * third, third, engine::TextAlign::MiddleRight);
        return entry;
    };
}

// Prop and pill entries: name and count.
template <class Prefab>
engine::Template CountedEntryTemplate(std::string name) {
    return [name] {
        Prefab* prefab = nullptr;
        auto entry = EntryCard(name, prefab);
        const float half = (kInnerWidth - 2 * Theme::kMargin) / 2;
        prefab->name_Txt = &EntryLabel(*entry, "name_Txt", Theme::kMargin, half, engine::TextAlign::MiddleLeft);
        prefab->amount_Txt = &EntryLabel(*entry, "amount_Txt", Theme::kMargin + half, half, engine::TextAlign::MiddleRight);
        return entry;
    };
}

// One list of the bag: its content (named by the list's field) stacks the entries inside the
// scrolled viewport root1, shown once there are entries; root2 is the placeholder of an empty list,
// shown at first.
template <class List>
List& AddList(engine::GameObject& bag, std::string name, engine::Rect rect, engine::GameObject* List::*content,
              std::string contentName, engine::Template List::*prefab, engine::Template entry, std::string placeholder) {
    engine::GameObject& object = bag.CreateChild(std::move(name));
    object.rect = rect;
    auto& list = object.AddComponent<List>();
    engine::GameObject& viewport = object.CreateChild("root1");
    viewport.rect = {0, 0, rect.w, rect.h};
    engine::GameObject& stack = viewport.CreateChild(std::move(contentName));
    stack.rect = {0, 0, rect.w, 0};
    stack.AddComponent<engine::VerticalLayout>().padding = 0;
    viewport.AddComponent<engine::ScrollRect>().content = &stack;
    viewport.SetActive(false);
    list.*content = &stack;
    list.*prefab = std::move(entry);
    list.root1 = &viewport;
    list.root2 = &Widgets::Label(object, "root2", {0, 0, rect.w, rect.h}, std::move(placeholder), Theme::kText,
                                 Theme::kParchmentDim)
                      .gameObject();
    return list;
}

void AddBag(const ScreenContext& context) {
    auto object = NewObject("BagPanel", {0, 0, Theme::kCanvasWidth, Theme::kPanelAreaHeight});
    auto& bag = object->AddComponent<BagPanel>();
    const float gap = 16;
    const float quarter = (kInnerWidth - 3 * gap) / 4;
    const float top = Theme::kMargin;
    const auto tab = [&](const char* name, const char* caption, int i) {
        return &Widgets::Button(*object, name,
                                {Theme::kMargin + i * (quarter + gap), top, quarter, Theme::kButtonHeight}, caption);
    };
    bag.equipment_Btn = tab("equipment_Btn", "装备", 0);
    bag.skill_Btn = tab("skill_Btn", "功法", 1);
    bag.prop_Btn = tab("prop_Btn", "道具", 2);
    bag.dan_Btn = tab("dan_Btn", "丹药", 3);
    const float listTop = top + Theme::kButtonHeight + Theme::kMargin;
    const engine::Rect rect{Theme::kMargin, listTop, kInnerWidth, Theme::kPanelAreaHeight - listTop - Theme::kMargin};
    bag.equipmentPanel = &AddList(*object, "EquipmentPanel", rect, &EquipmentPanel::content, "content",
                                  &EquipmentPanel::prefab, GradedEntryTemplate<EquipmentPrefab>("EquipmentPrefab"),
                                  "还没有装备");
    bag.skillPanel = &AddList(*object, "SkillPanel", rect, &SkillPanel::content, "content", &SkillPanel::prefab,
                              GradedEntryTemplate<SkillPrefab>("SkillPrefab"), "还没有功法");
    bag.propPanel = &AddList(*object, "PropPanel", rect, &PropPanel::prop_Trans, "prop_Trans",
                             &PropPanel::prop_Prefab, CountedEntryTemplate<PropPrefab>("PropPrefab"), "还没有道具");
    bag.danPanel = &AddList(*object, "DanPanel", rect, &DanPanel::content, "content", &DanPanel::dan_Prefab,
                            CountedEntryTemplate<DanPrefab>("DanPrefab"), "还没有丹药");
    bag.skillPanel->gameObject().SetActive(false);
    bag.propPanel->gameObject().SetActive(false);
    bag.danPanel->gameObject().SetActive(false);
    context.AddPanel(std::move(object));
}

// A detail panel: the title, then one line per label, and the buttons along the bottom.
struct Sheet {
    engine::GameObject& object;
    float y = Theme::kMargin;

    engine::Text& Title() {
        engine::Text& title = Widgets::Label(object, "name_Txt", {Theme::kMargin, y, kInnerWidth, 96}, "",
                                             Theme::kTextLarge, Theme::kGold);
        y += 96 + 16;
        return title;
    }
    engine::Text& Line(std::string name) {
        engine::Text& line = Widgets::Label(object, std::move(name), {Theme::kMargin * 2, y, kInnerWidth - Theme::kMargin * 2, kRowHeight},
                                            "", Theme::kText, Theme::kParchment, engine::TextAlign::MiddleLeft);
        y += kRowHeight + 8;
        return line;
    }
    engine::Text& Paragraph(std::string name) {
        const float height = Theme::kPanelAreaHeight - y - Theme::kButtonHeight - 2 * Theme::kMargin;
        engine::Text& text = Widgets::Label(object, std::move(name), {Theme::kMargin * 2, y, kInnerWidth - Theme::kMargin * 2, height},
                                            "", Theme::kText, Theme::kParchment, engine::TextAlign::UpperLeft);
        y += height;
        return text;
    }
    engine::Button& Action(std::string name, const char* caption, int i, int count) {
        const float gap = 16;
        const float width = (kInnerWidth - (count - 1) * gap) / count;
        const float top = Theme::kPanelAreaHeight - Theme::kMargin - Theme::kButtonHeight;
        return Widgets::Button(object, std::move(name), {Theme::kMargin + i * (width + gap), top, width, Theme::kButtonHeight},
                               caption, i == count - 1 ? Theme::kJadeDeep : Theme::kJade);
    }
};

void AddEquipmentDetail(const ScreenContext& context) {
    auto object = NewObject("EquipmentAttributePanel", {0, 0, Theme::kCanvasWidth, Theme::kPanelAreaHeight});
    auto& panel = object->AddComponent<EquipmentAttributePanel>();
    Sheet sheet{*object};
    panel.name_Txt = &sheet.Title();
    panel.grade_Txt = &sheet.Line("grade_Txt");
    panel.amount_Txt = &sheet.Line("amount_Txt");
    panel.type_Txt = &sheet.Line("type_Txt");
    panel.strengthgrade_Txt = &sheet.Line("strengthgrade_Txt");
    panel.aggressivity_Txt = &sheet.Line("aggressivity_Txt");
    panel.equip_Txt = &sheet.Line("equip_Txt");
    panel.equip_Btn = &sheet.Action("equip_Btn", "配备", 0, 4);
    panel.up_Btn = &sheet.Action("up_Btn", "升级", 1, 4);
    panel.strengthen_Btn = &sheet.Action("strengthen_Btn", "强化", 2, 4);
    panel.cancel_Btn = &sheet.Action("cancel_Btn", "返回", 3, 4);
    context.AddPanel(std::move(object));
}

void AddSkillDetail(const ScreenContext& context) {
    auto object = NewObject("SkillAttributePanel", {0, 0, Theme::kCanvasWidth, Theme::kPanelAreaHeight});
    auto& panel = object->AddComponent<SkillAttributePanel>();
    Sheet sheet{*object};
    panel.name_Txt = &sheet.Title();
    panel.skilled_Txt = &sheet.Line("skilled_Txt");
    panel.amount_Txt = &sheet.Line("amount_Txt");
    panel.type_Txt = &sheet.Line("type_Txt");
    panel.star_Txt = &sheet.Line("star_Txt");
    panel.introduce_Txt = &sheet.Line("introduce_Txt");
    panel.equip_Txt = &sheet.Line("equip_Txt");
    panel.equip_Btn = &sheet.Action("equip_Btn", "配备", 0, 4);
    panel.up_Btn = &sheet.Action("up_Btn", "升级", 1, 4);
    panel.upstar_Btn = &sheet.Action("upstar_Btn", "升星", 2, 4);
    panel.cancel_Btn = &sheet.Action("cancel_Btn", "返回", 3, 4);
    context.AddPanel(std::move(object));
}

template <class Panel>
void AddCountedDetail(const ScreenContext& context, std::string name) {
    auto object = NewObject(std::move(name), {0, 0, Theme::kCanvasWidth, Theme::kPanelAreaHeight});
    auto& panel = object->template AddComponent<Panel>();
    Sheet sheet{*object};
    panel.name_Txt = &sheet.Title();
    panel.amount_Txt = &sheet.Line("amount_Txt");
    panel.introduce_Txt = &sheet.Paragraph("introduce_Txt");
    panel.cancel_Btn = &sheet.Action("cancel_Btn", "返回", 0, 1);
    context.AddPanel(std::move(object));
}

}  // namespace

void BuildBagScreens(const ScreenContext& context) {
    AddBag(context);
    AddEquipmentDetail(context);
    AddSkillDetail(context);
    AddCountedDetail<PropAttributePanel>(context, "PropAttributePanel");
    AddCountedDetail<DanAttributePanel>(context, "DanAttributePanel");
}
