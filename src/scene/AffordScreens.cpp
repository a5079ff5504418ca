/*
 * Ties buttons to questions about what the player can pay, so that they are drawn muted when the
 * answer is no. Build finds the finished panels by name, puts a MuteLook on each and gives it a
 * button with a predicate, mostly a question to Means; for lists it wraps the template, so that
 * entries made afterwards carry their own look. The predicates read the profile and the shown
 * record anew at each call, and they hold references to panels and entries, which must outlive
 * them.
 */
#include "scene/AffordScreens.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "game/config/UserConfig.h"
#include "game/guide/MuteLook.h"
#include "game/panel/panel1/CavePanel.h"
#include "game/panel/panel1/MagicListPanel.h"
#include "game/panel/panel1/MagicPanel.h"
#include "game/panel/panel1/RolePanel.h"
#include "game/panel/panel1/SectPanel.h"
#include "game/panel/panel1/SectShopPanel.h"
#include "game/panel/panel1/ShopPanel.h"
#include "game/panel/panel2/EquipmentAttributePanel.h"
#include "game/panel/panel2/MagicWashPanel.h"
#include "game/panel/panel2/RefineDanPanel.h"
#include "game/panel/panel2/SkillAttributePanel.h"
#include "game/panel/panel2/SpiritAttributePanel.h"
#include "game/prefab/MagicPrefab.h"
#include "game/rules/Means.h"
#include "game/tool/ConstValue.h"
#include "scene/Theme.h"

namespace {

UserConfig& Profile() { return UserConfig::Instance(); }

// The predicate keeps a reference to `name`, not a copy, so the string passed must outlive it; a
// temporary would dangle. HoldsStone works the same way.
std::function<bool()> HoldsPill(const std::string& name) {
    return [&name] { return Means::PillsHeld(Profile(), name) > 0; };
}

std::function<bool()> HoldsStone(const std::string& name) {
    return [&name] { return Means::StonesHeld(Profile(), name) > 0; };
}

// Adds a new component at each call, so a caller with several buttons keeps the returned look and
// adds them all to it.
MuteLook& MutesOn(engine::GameObject& object) {
    auto& look = object.AddComponent<MuteLook>();
    look.muted = {Theme::kMutedLook.fill, Theme::kMutedLook.caption};
    return look;
}

// Both lookups are dereferenced unchecked: the panel area must already hold an object of this name
// carrying a Panel.
template <class Panel>
Panel& PanelIn(const ScreenContext& context, const char* name) {
    return *context.panelArea.Find(name)->GetComponent<Panel>();
}

// Each entry the list's template makes mutes its button while `payable` says no of its record;
// an entry not yet given a record is left as built.
template <class Entry, class Record>
void MuteEntries(engine::Template& prefab, engine::Button* Entry::*button,
                 const std::shared_ptr<Record>& (Entry::*record)() const,
                 bool (*payable)(const UserConfig&, const Record&)) {
    // The old template is moved into the new one, which calls it and then adds the look. Entries
    // made before this point stay without one.
    prefab = [entry = std::move(prefab), button, record, payable] {
        std::unique_ptr<engine::GameObject> object = entry();
        // The reference stays valid after the return, because only the owning pointer moves, not
        // the object it points to.
        const Entry& built = *object->GetComponent<Entry>();
        MutesOn(*object).Add(*(built.*button), [&built, record, payable] {
            // Asked for at each call, since an entry is given its record only after the template
            // has made it.
            const auto& shown = (built.*record)();
            return !shown || payable(Profile(), *shown);
        });
        return object;
    };
}

void MuteRole(RolePanel& panel) {
    MuteLook& look = MutesOn(panel.gameObject());
    look.Add(*panel.ep_Btn, [] {
        const RoleConfig& role = *Profile().Role();
        // At the level cap the button is muted however many pills are held: grade 10 of 10 gives
        // false before the pills are counted.
        return role.grade != role.maxgrade && Means::PillsHeld(Profile(), ConstValue::ZHENYUAN_DAN) > 0;
    });
    look.Add(*panel.state_Btn, [] { return Means::Breakthrough(Profile()); });
    look.Add(*panel.passive_up_Btn, [] { return Means::PassiveLevel(Profile()); });
    look.Add(*panel.soul_up_Btn, HoldsPill(ConstValue::SHENHUN_DAN));
    look.Add(*panel.con_up_Btn, HoldsPill(ConstValue::XIUSUI_DAN));
    look.Add(*panel.cul_up_Btn, HoldsPill(ConstValue::HUANGLONG_DAN));
}

void MuteSect(const ScreenContext& context) {
    SectPanel& sect = PanelIn<SectPanel>(context, "SectPanel");
    MutesOn(sect.gameObject()).Add(*sect.up_Btn, [] { return Means::SectLevel(Profile()); });
    CavePanel& cave = PanelIn<CavePanel>(context, "CavePanel");
    MutesOn(cave.gameObject()).Add(*cave.open_Btn, [] { return Means::CaveLevel(Profile()); });
    MagicPanel& magic = PanelIn<MagicPanel>(context, "MagicPanel");
    MuteLook& artefact = MutesOn(magic.gameObject());
    artefact.Add(*magic.up_Btn, [&magic] {
        // With no artefact shown the answer is true, so the button is not muted and the null
        // record is never dereferenced.
        return !magic.GetMagicConfig() || Means::ArtefactLevel(Profile(), *magic.GetMagicConfig());
    });
    artefact.Add(*magic.wash_Btn, HoldsStone(ConstValue::WASHSTONE_PROP));
    // List entries ask the same question as the panel's own level button, each about its own
    // record.
    MuteEntries(magic.magicListPanel->magic_Prefab, &MagicPrefab::up_Btn, &MagicPrefab::GetMagicConfig,
                &Means::ArtefactLevel);
    MagicWashPanel& wash = PanelIn<MagicWashPanel>(context, "MagicWashPanel");
    MutesOn(wash.gameObject()).Add(*wash.wash_Btn, HoldsStone(ConstValue::WASHSTONE_PROP));
    MuteEntries(PanelIn<RefineDanPanel>(context, "RefineDanPanel").dan_Prefab, &RefineDanPrefab::refine_Btn,
                &RefineDanPrefab::GetDanConfig, &Means::Refining);
    MuteEntries(PanelIn<SectShopPanel>(context, "SectShopPanel").shop_Prefab, &SectShopPrefab::buy_Btn,
                &SectShopPrefab::GetPropConfig, &Means::Goods);
}

// A weapon's or technique's upgrade asks a spare copy, its improvement a stone.
template <class Panel, class Record>
void MuteItem(Panel& panel, const std::shared_ptr<Record>& (Panel::*record)() const, engine::Button* Panel::*improve,
              const std::string& stone) {
    MuteLook& look = MutesOn(panel.gameObject());
    look.Add(*panel.up_Btn, [&panel, record] {
        const auto& shown = (panel.*record)();
        return !shown || Means::SpareCopy(shown->amount);
    });
    // `stone` is passed on by reference into the predicate, so it has to outlive this call as
    // well.
    look.Add(*(panel.*improve), HoldsStone(stone));
}

}  // namespace

// Has to run after the panels are built and before their lists make entries that should be muted.
void AffordScreens::Build(const ScreenContext& context) {
    MuteRole(PanelIn<RolePanel>(context, "RolePanel"));
    MuteSect(context);
    MuteEntries(PanelIn<ShopPanel>(context, "ShopPanel").shop_Prefab, &ShopPrefab::buy_Btn, &ShopPrefab::GetShopConfig,
                &Means::Draw);
    MuteItem(PanelIn<EquipmentAttributePanel>(context, "EquipmentAttributePanel"),
             &EquipmentAttributePanel::GetEquipmentConfig, &EquipmentAttributePanel::strengthen_Btn,
             ConstValue::STRENGTHSTONE_PROP);
    MuteItem(PanelIn<SkillAttributePanel>(context, "SkillAttributePanel"), &SkillAttributePanel::GetSkillConfig,
             &SkillAttributePanel::upstar_Btn, ConstValue::UPSTARSTONE_PROP);
    SpiritAttributePanel& spirit = PanelIn<SpiritAttributePanel>(context, "SpiritAttributePanel");
    MuteLook& pills = MutesOn(spirit.gameObject());
    // Both buttons depend on the pills held alone, not on which spirit is shown.
    pills.Add(*spirit.ep_Btn, HoldsPill(ConstValue::JULING_DAN));
    pills.Add(*spirit.qualification_Btn, HoldsPill(ConstValue::BUTIAN_DAN));
}
