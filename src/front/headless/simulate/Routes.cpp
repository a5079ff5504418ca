/*
 * Spells out, button by button, how to reach each place in the game and act there. A route starts
 * at a tab of DownPanel, opens the panels in between and taps the button that does the work; the
 * private helpers hold the steps that several routes share. Everything goes through PlayerHands,
 * so a refusal by the game passes quietly while a command the driver refuses throws. The acting
 * routes return nothing, so a caller has to look at the game to learn whether an act took effect.
 */
#include "front/headless/simulate/Routes.h"

#include <stdexcept>

namespace {

// The other panel's tab, which both shows the attack and leads to the daily rewards.
const std::string OTHER_TAB = "DownPanel/other_Btn";

// Builds the selector of a button inside a list entry, with indexes from 0: list
// MapPanel/content1, entry MapPrefab, index 2 and button t_Btn give
// MapPanel/content1/MapPrefab[2]/t_Btn.
std::string Entry(const std::string& list, const std::string& entry, size_t index, const std::string& button) {
    return list + "/" + entry + "[" + std::to_string(index) + "]/" + button;
}

// Types other than the two tested share the third tab. TabList has to branch the same way, or
// ShowMap would look for the entry in another tab's list.
const char* TabButton(MapType type) {
    if (type == MapType::人界) return "MapPanel/human_Btn";
    if (type == MapType::灵界) return "MapPanel/spirit_Btn";
    return "MapPanel/fairyland_Btn";
}

const char* TabList(MapType type) {
    if (type == MapType::人界) return "MapPanel/content1";
    if (type == MapType::灵界) return "MapPanel/content2";
    return "MapPanel/content3";
}

}  // namespace

void Routes::Other() { hands_.Tap(OTHER_TAB); }
void Routes::Maps() { hands_.Tap("DownPanel/map_Btn"); }
void Routes::ShowRole() { hands_.Tap("DownPanel/role_Btn"); }
void Routes::Sect() { hands_.Tap("DownPanel/sect_Btn"); }
void Routes::Bag() { hands_.Tap("DownPanel/bag_Btn"); }
void Routes::Spirits() { hands_.Tap("DownPanel/spirit_Btn"); }
void Routes::Shop() { hands_.Tap("DownPanel/shop_Btn"); }

void Routes::EnterAmount(const std::string& panel, const std::string& confirm, int64_t count) {
    // When the game refuses to open the panel, the route ends here; going on would send commands
    // for a panel that is not shown. The caller must have tapped the opening button first.
    if (!hands_.Shown(panel)) return;
    hands_.Type(panel + "/inputField", count);
    hands_.Tap(panel + "/" + confirm);
}

int32_t Routes::ReadAttack() {
    // Showing the other panel changes nothing the player holds.
    hands_.Show(OTHER_TAB);
    const std::string text = hands_.Read("OtherPanel/damage_Txt");
    const auto colon = text.find(':');
    // Without this check npos + 1 would wrap to 0 and the whole text would be parsed as the
    // number.
    if (colon == std::string::npos) throw std::logic_error("simulated player: the attack reads " + text);
    // A label of "伤害:350" gives 350. std::stoi throws if no number follows the colon or if it does
    // not fit an int.
    return std::stoi(text.substr(colon + 1));
}

void Routes::TakeOfflineReward() {
    Other();
    hands_.Tap("OtherPanel/offline_Btn");
}

void Routes::SignIn() {
    Other();
    hands_.Tap("OtherPanel/signin_Btn");
}

void Routes::ShowMap(MapType tab, size_t indexInTab) {
    Maps();
    hands_.Tap(TabButton(tab));
    // The tab comes first because the index counts only within that tab's list.
    hands_.Tap(Entry(TabList(tab), "MapPrefab", indexInTab, "t_Btn"));
}

void Routes::ClimbTower() {
    Maps();
    hands_.Tap("MapPanel/yao_Btn");
}

void Routes::FightFirstBoss() {
    Maps();
    hands_.Tap("MapPanel/challenge_Btn");
    // Index 0 is whichever boss heads the list at that moment.
    hands_.Tap(Entry("ChallengePanel", "ChallengePrefab", 0, "challenge_Btn"));
}

void Routes::BreakThrough() {
    ShowRole();
    hands_.Tap("RolePanel/state_Btn");
}

void Routes::UpPassive() {
    ShowRole();
    hands_.Tap("RolePanel/passive_up_Btn");
}

void Routes::UpSoul() {
    ShowRole();
    hands_.Tap("RolePanel/soul_up_Btn");
}

void Routes::RerollConstitution() {
    ShowRole();
    hands_.Tap("RolePanel/con_up_Btn");
}

void Routes::FeedExperiencePills(int64_t count) {
    ShowRole();
    hands_.Tap("RolePanel/ep_Btn");
    EnterAmount("RoleEpPanel", "use_Btn", count);
}

void Routes::FeedCultivationPills(int64_t count) {
    ShowRole();
    hands_.Tap("RolePanel/cul_up_Btn");
    EnterAmount("RoleCultivationPanel", "use_Btn", count);
}

void Routes::UpSect() {
    Sect();
    hands_.Tap("SectPanel/up_Btn");
}

void Routes::Cave() {
    Sect();
    hands_.Tap("SectPanel/cave_Btn");
}

void Routes::CollectCave() {
    Cave();
    hands_.Tap("CavePanel/get_Btn");
}

void Routes::OpenCaveLevel() {
    Cave();
    hands_.Tap("CavePanel/open_Btn");
}

void Routes::Refine(size_t pillIndex, int64_t count) {
    Sect();
    hands_.Tap("SectPanel/refinedan_Btn");
    hands_.Tap(Entry("RefineDanPanel", "RefineDanPrefab", pillIndex, "refine_Btn"));
    // The entry's button opens the amount panel. If it stays closed, nothing is refined and no
    // error is raised.
    EnterAmount("DanAmountPanel", "buy_Btn", count);
}

void Routes::BuyStone(size_t propIndex) {
    Sect();
    hands_.Tap("SectPanel/shop_Btn");
    hands_.Tap(Entry("SectShopPanel", "SectShopPrefab", propIndex, "buy_Btn"));
    // The amount is fixed at one, so several stones take several calls.
    EnterAmount("SectShopAmountPanel", "buy_Btn", 1);
}

void Routes::Artefacts() {
    Sect();
    hands_.Tap("SectPanel/magic_Btn");
}

void Routes::UpArtefact(size_t index) {
    Artefacts();
    hands_.Tap(Entry("MagicPanel", "MagicPrefab", index, "up_Btn"));
}

void Routes::WashArtefact(size_t index) {
    Artefacts();
    hands_.Tap(Entry("MagicPanel", "MagicPrefab", index, "wash_Btn"));
    // This tap is not guarded by Shown as the amount panels are: the entry's button must have
    // opened the wash panel, or the driver's refusal throws.
    hands_.Tap("MagicWashPanel/wash_Btn");
}

void Routes::EquipArtefact(size_t index) {
    Artefacts();
    hands_.Tap(Entry("MagicPanel", "MagicPrefab", index, "equip_Btn"));
}

// Leaves the details of one entry open, which the upgrade, strengthen and equip routes need before
// they tap their own button.
void Routes::Equipment(size_t index) {
    Bag();
    hands_.Tap("BagPanel/equipment_Btn");
    hands_.Tap(Entry("EquipmentPanel", "EquipmentPrefab", index, "t_Btn"));
}

void Routes::UpgradeEquipment(size_t index, int32_t times) {
    Equipment(index);
    // The details are opened once and tapped repeatedly. A refusal by the game does not end the
    // loop, and zero times only opens the details.
    for (int32_t i = 0; i < times; ++i) hands_.Tap("EquipmentAttributePanel/up_Btn");
}

void Routes::StrengthenEquipment(size_t index) {
    Equipment(index);
    hands_.Tap("EquipmentAttributePanel/strengthen_Btn");
}

void Routes::EquipEquipment(size_t index) {
    Equipment(index);
    hands_.Tap("EquipmentAttributePanel/equip_Btn");
}

void Routes::Skill(size_t index) {
    Bag();
    hands_.Tap("BagPanel/skill_Btn");
    hands_.Tap(Entry("SkillPanel", "SkillPrefab", index, "t_Btn"));
}

void Routes::UpgradeSkill(size_t index, int32_t times) {
    Skill(index);
    for (int32_t i = 0; i < times; ++i) hands_.Tap("SkillAttributePanel/up_Btn");
}

void Routes::UpStarSkill(size_t index) {
    Skill(index);
    hands_.Tap("SkillAttributePanel/upstar_Btn");
}

void Routes::EquipSkill(size_t index) {
    Skill(index);
    hands_.Tap("SkillAttributePanel/equip_Btn");
}

void Routes::Spirit(size_t index) {
    Spirits();
    hands_.Tap(Entry("SpiritPanel", "SpiritPrefab", index, "t_Btn"));
}

void Routes::FeedSpirit(size_t index, int64_t count) {
    Spirit(index);
    // Feeding lies one panel beyond the spirit's details, so the amount goes in only after both
    // have opened.
    hands_.Tap("SpiritAttributePanel/ep_Btn");
    EnterAmount("SpiritEpPanel", "use_Btn", count);
}

void Routes::RerollAptitude(size_t index) {
    Spirit(index);
    hands_.Tap("SpiritAttributePanel/qualification_Btn");
}

void Routes::EquipSpirit(size_t index) {
    Spirit(index);
    hands_.Tap("SpiritAttributePanel/equip_Btn");
}

void Routes::SellSpirit(size_t index) {
    Spirit(index);
    hands_.Tap("SpiritAttributePanel/sell_Btn");
}

void Routes::BuyListedSpirit() {
    Spirits();
    hands_.Tap("SpiritPanel/buy_Btn");
}

// The entry's button is the last step, with no amount to enter, so each call taps it once.
void Routes::Draw(size_t shopIndex) {
    Shop();
    hands_.Tap(Entry("ShopPanel", "ShopPrefab", shopIndex, "buy_Btn"));
}
