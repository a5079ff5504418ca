/*
 * Turns each decision into a round of taps on the game. Act reads the profile, takes the daily
 * rewards, repeats growing and boss fights until no boss falls, and then settles on the tower or a
 * map. The tests and valuations read info_ and attack_, a snapshot that only Look refreshes, so a
 * step that changes the game needs a Look before later steps rely on the result. Routes does the
 * tapping, while Offers and RealmPlan supply the choices.
 */
#include "front/headless/simulate/SpendPolicy.h"

#include <algorithm>

#include "engine/DateTime.h"
#include "front/headless/simulate/Offers.h"
#include "front/headless/simulate/ProgressLog.h"
#include "front/headless/simulate/Routes.h"
#include "front/headless/simulate/Valuation.h"
#include "game/manager/JsonManager.h"
#include "game/rules/Gates.h"
#include "game/rules/OfflineReward.h"
#include "game/rules/TowerCycle.h"
#include "game/tool/ConstValue.h"

namespace {

// The spirits kept; the weakest beyond them are sold.
constexpr size_t SPIRITS_KEPT = 20;
// Purchases one decision makes at most, so a decision stays short.
constexpr int PURCHASES_PER_DECISION = 200;

bool SectOpen(const UserInfo& info) { return Gates::SECT.OpenTo(*info.roleconfig); }

// The position in the pill table, which is also what Refine is given. An unknown name yields the
// table's size, so a caller that indexes with the result must pass a name the table holds.
size_t PillIndex(const std::string& name) {
    const auto& pills = JsonManager::Instance().DanConfigs();
    return static_cast<size_t>(
        std::find_if(pills.begin(), pills.end(), [&](const auto& pill) { return pill->name == name; }) - pills.begin());
}

}  // namespace

// A freshly booted game is neither on the tower nor on a remembered map, so the next Fight has to
// tap its way there again. The refinings flag stays set from the first restart on.
void SpendPolicy::Restarted() {
    map_.Forget();
    onTower_ = false;
    refiningsRenew_ = true;
}

std::string SpendPolicy::Place() const { return onTower_ ? ProgressLog::TOWER : map_.Shown(); }

// Replaces the whole snapshot. Code that compares before and after, such as Spend, copies the old
// figures first.
void SpendPolicy::Look() {
    info_ = hands_->Look();
    attack_ = hands_->Attack();
}

void SpendPolicy::Act(PlayerHands& hands) {
    // Routes are tied to one PlayerHands, so a different one, as a restarted game brings, needs
    // new routes.
    if (hands_ != &hands) routes_ = std::make_unique<Routes>(hands);
    hands_ = &hands;
    Look();
    TakeDailyRewards();
    // A boss's reward is spent at once, and what it buys may beat the next boss.
    do Grow();
    while (BeatBosses());
    // Comes last so that the tower and the maps are judged by the attack the purchases have just
    // raised.
    Fight();
}

// Diamonds go before gold because draws bring items: once the best are in use, the gold offers are
// weighed for those items and not for the ones they replace.
void SpendPolicy::Grow() {
    BreakThrough();
    UsePills();
    RefineForRealm();
    // RefineForRealm can return early without a look of its own, after UsePills has already
    // changed the profile.
    Look();
    SpendDiamonds();
    KeepBestItems();
    Look();
    SpendGold();
    Look();
}

void SpendPolicy::TakeDailyRewards() {
    const int64_t gold = info_->gold;
    // Copied before the rewards, so the difference after the last Look is what they paid: 100
    // before and 350 after count as 350 - 100 = 250.
    const int64_t diamonds = info_->diamond;
    const std::string today = engine::DateTime::Now().ToShortDateString();
    if (OfflineReward::Pays(info_->offline_minutes)) routes_->TakeOfflineReward();
    if (info_->signin_time != today) routes_->SignIn();
    // The sect is tested first, so the cave is not read for a character without access to it.
    if (SectOpen(*info_) && info_->sectconfig->cave->gettime != today) routes_->CollectCave();
    Look();
    Gained(info_->gold - gold, info_->diamond - diamonds);
}

bool SpendPolicy::BeatBosses() {
    bool beaten = false;
    const int64_t gold = info_->gold;
    const int64_t diamonds = info_->diamond;
    // Looking again after each win brings up the next boss and any change in attack. The gains are
    // added up once, for all the bosses beaten in this call.
    while (FightBoss()) {
        Look();
        beaten = true;
    }
    Gained(info_->gold - gold, info_->diamond - diamonds);
    return beaten;
}

void SpendPolicy::Fight() {
    if (ClimbTower()) return;
    // Forgetting the map makes Go choose and open one afresh after the tower, instead of relying
    // on the map shown before the climb.
    if (onTower_) map_.Forget();
    onTower_ = false;
    map_.Go(*hands_, *info_, attack_);
}

bool SpendPolicy::FightBoss() {
    if (!Gates::BOSSES.OpenTo(*info_->roleconfig) || info_->challenge_List.empty()) return false;
    // Only a boss whose hit points the attack covers is fought: at attack 500 one with 500 is
    // taken on and one with 501 is left.
    if (info_->challenge_List.front()->enemy.hp > attack_) return false;
    routes_->FightFirstBoss();
    return true;
}

// True means the player belongs on the tower now, whether it just went there or was there already;
// taps are made only in the first case. The floor is tested each time, so a floor grown too strong
// sends the player back to a map.
bool SpendPolicy::ClimbTower() {
    if (!Gates::TOWER.OpenTo(*info_->roleconfig)) return false;
    const int32_t floor = info_->endless_index;
    if (TowerCycle::EnemyOf(floor, JsonManager::Instance().EndlessConfigs()).hp > attack_) return false;
    if (onTower_) return true;
    routes_->ClimbTower();
    onTower_ = true;
    return true;
}

bool SpendPolicy::CanBreakThrough() const {
    const RoleConfig& role = *info_->roleconfig;
    return !Plan().AtTopRealm() && role.accumulation >= role.stateConfig.time &&
           Plan().PillsHeld(ConstValue::ZHUJI_DAN) > 0;
}

void SpendPolicy::BreakThrough() {
    // Decided on the state last looked at; each breakthrough is looked at again.
    if (!CanBreakThrough()) return;
    routes_->ShowRole();
    // Every attempt is counted, whatever its outcome. The loop ends when the pills, the
    // accumulation or the realms run out, with the guard as an upper bound.
    for (int guard = 0; guard < PURCHASES_PER_DECISION; ++guard) {
        Look();
        if (!CanBreakThrough()) break;
        routes_->BreakThrough();
        Count("突破");
    }
}

// Feeds the whole stock held at once. Cultivation pills are kept at the top realm and experience
// pills at the top level.
void SpendPolicy::UsePills() {
    const RoleConfig& role = *info_->roleconfig;
    const RealmPlan plan = Plan();
    if (const int32_t held = plan.PillsHeld(ConstValue::HUANGLONG_DAN); held > 0 && !plan.AtTopRealm())
        routes_->FeedCultivationPills(held);
    if (const int32_t held = plan.PillsHeld(ConstValue::ZHENYUAN_DAN); held > 0 && role.grade < role.maxgrade)
        routes_->FeedExperiencePills(held);
}

void SpendPolicy::RefineForRealm() {
    if (!SectOpen(*info_) || Plan().Refinings() <= 0 || Plan().AtTopRealm()) return;
    const auto& foundation = JsonManager::Instance().DanConfigs()[PillIndex(ConstValue::ZHUJI_DAN)];
    const int32_t wanted = Plan().FoundationPillsWanted() - Plan().PillsHeld(ConstValue::ZHUJI_DAN);
    // The gold must cover all the pills wanted, even if fewer refinings are left: with 5 wanted
    // and 2 held, 3 must be affordable, but 2 refinings make only 2. The product is taken in 64
    // bits so that it cannot overflow 32.
    if (wanted > 0 && info_->sectconfig->grade >= foundation->grade &&
        info_->gold >= int64_t{foundation->gold} * wanted) {
        const int32_t count = std::min(wanted, Plan().Refinings());
        routes_->Refine(PillIndex(ConstValue::ZHUJI_DAN), count);
        Count(ConstValue::ZHUJI_DAN, count);
        Look();
        BreakThrough();
    }
    // Worked out after the Look above, so cultivation pills get only the refinings that the
    // foundation pills left over.
    const int32_t count = Plan().CultivationPillsToRefine();
    if (count <= 0) return;
    routes_->Refine(PillIndex(ConstValue::HUANGLONG_DAN), count);
    Count(ConstValue::HUANGLONG_DAN, count);
    Look();
    UsePills();
    BreakThrough();
}

void SpendPolicy::Spend(const std::function<std::vector<Offer>()>& offers, const std::function<int64_t()>& balance,
                        bool equipsWhatItBuys) {
    for (int guard = 0; guard < PURCHASES_PER_DECISION; ++guard) {
        // Built anew for each purchase, since the last one changed prices and worths. The list
        // must stay alive through the round because best points into it.
        const std::vector<Offer> now = offers();
        const Offer* best = Offers::Best(now, balance());
        if (!best) return;
        const int64_t before = balance();
        const int32_t attack = attack_;
        best->take();
        Look();
        // What a draw brings serves once it is in use.
        if (equipsWhatItBuys) {
            EquipStrongest();
            Look();
        }
        // A purchase the game refused spent nothing: it is not counted, and the round ends.
        if (balance() >= before) return;
        // Passes on the attack's growth as a factor: from 1000 to 1100 it is 1.1. The floor of 1
        // avoids dividing by zero.
        Count(best->kind, 1, static_cast<double>(attack_) / std::max(attack, 1));
    }
}

// Opened ahead of the gold offers and outside their ranking, at most one level in a call.
void SpendPolicy::OpenCave() {
    if (!SectOpen(*info_) || !Plan().CaveWorthOpening()) return;
    routes_->OpenCaveLevel();
    Count(Offers::CAVE);
    Look();
}

void SpendPolicy::SpendGold() {
    OpenCave();
    Spend([this] { return Offers(*info_, attack_, Plan(), *routes_).Gold(); }, [this] { return info_->gold; }, false);
}

void SpendPolicy::SpendDiamonds() {
    Spend([this] { return Offers(*info_, attack_, Plan(), *routes_).Diamonds(); }, [this] { return info_->diamond; },
          true);
}

// The order matters: upgrades can change which item is strongest, and equipping before selling
// keeps the best spirit from being taken for a spare.
void SpendPolicy::KeepBestItems() {
    UpgradeCopies();
    Look();
    EquipStrongest();
    Look();
    SellSpareSpirits();
}

void SpendPolicy::UpgradeCopies() {
    for (size_t i = 0; i < info_->equipment_list.size(); ++i) {
        const auto& item = info_->equipment_list[i];
        if (item->amount < ConstValue::UPGRADE_AMOUNT || item->grade >= item->maxgrade) continue;
        // Exactly UPGRADE_AMOUNT copies ask for one upgrade, two more ask for three. The tally
        // goes up by one for each item, however many upgrades it gets.
        routes_->UpgradeEquipment(i, item->amount - ConstValue::UPGRADE_AMOUNT + 1);
        Count("武器升级");
    }
    for (size_t i = 0; i < info_->skill_List.size(); ++i) {
        const auto& item = info_->skill_List[i];
        if (item->amount < ConstValue::UPGRADE_AMOUNT || item->skilled >= item->maxskilled) continue;
        routes_->UpgradeSkill(i, item->amount - ConstValue::UPGRADE_AMOUNT + 1);
        Count("功法升级");
    }
}

// Taps only where the strongest item is not in use yet, so a repeated call on a settled profile
// does nothing. An artefact also needs the sect to be open.
void SpendPolicy::EquipStrongest() {
    if (const auto best = Valuation::Strongest(info_->equipment_list); best && !info_->equipment_list[*best]->isequip)
        routes_->EquipEquipment(*best);
    if (const auto best = Valuation::Strongest(info_->skill_List); best && !info_->skill_List[*best]->isepuipment)
        routes_->EquipSkill(*best);
    if (const auto best = Valuation::Strongest(info_->spirit_List); best && !info_->spirit_List[*best]->isequip)
        routes_->EquipSpirit(*best);
    if (const auto best = Valuation::StrongestArtefact(*info_);
        best && !info_->magic_List[*best]->isequip && SectOpen(*info_))
        routes_->EquipArtefact(*best);
}

void SpendPolicy::SellSpareSpirits() {
    while (info_->spirit_List.size() > SPIRITS_KEPT) {
        const auto weakest = Valuation::WeakestSpare(info_->spirit_List);
        if (!weakest) break;
        routes_->SellSpirit(*weakest);
        // A sale shifts the positions in the list, so the next index must come from a fresh look.
        Look();
    }
}
