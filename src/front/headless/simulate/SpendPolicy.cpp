#include "front/headless/simulate/SpendPolicy.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/DateTime.h"
#include "game/config/UserConfig.h"
#include "game/manager/JsonManager.h"
#include "game/rules/Breakthrough.h"
#include "game/rules/Gates.h"
#include "game/rules/OfflineReward.h"
#include "game/rules/PillYield.h"
#include "game/rules/TowerCycle.h"
#include "game/tool/ConstValue.h"
#include "game/tool/ShopOdds.h"

namespace {

// Breakthroughs need one foundation pill each; the player keeps this many at hand.
constexpr int32_t FOUNDATION_PILLS_KEPT = 2;
// Of the gold held, the share the player puts into cultivation pills at a time.
constexpr double CULTIVATION_SHARE = 0.5;
// Of a day's refinings, the ones the player leaves to the pills other than cultivation pills.
constexpr int32_t REFININGS_FOR_OTHER_PILLS = 10;
// A cave level is worth buying while it costs no more than this many days of the pills its
// extra cultivation saves.
constexpr double CAVE_PAYBACK_DAYS = 30;
// The spirits kept; the weakest beyond them are sold.
constexpr size_t SPIRITS_KEPT = 20;
// Purchases one decision makes at most, so a decision stays short.
constexpr int PURCHASES_PER_DECISION = 200;

template <class List, class Pred>
std::optional<size_t> IndexWhere(const List& list, Pred pred) {
    const auto found = std::find_if(list.begin(), list.end(), pred);
    if (found == list.end()) return std::nullopt;
    return static_cast<size_t>(found - list.begin());
}

template <class Rows>
size_t IndexByName(const Rows& rows, const std::string& name) {
    return *IndexWhere(rows, [&](const auto& row) { return row->name == name; });
}

std::shared_ptr<DanConfig> PillRecord(const std::string& name) {
    const auto& pills = JsonManager::Instance().DanConfigs();
    return pills[IndexByName(pills, name)];
}

std::shared_ptr<PropConfig> PropRecord(const std::string& name) {
    const auto& props = JsonManager::Instance().PropConfigs();
    return props[IndexByName(props, name)];
}

// The share of draws of each class, from a shop level's row of thresholds (ten for weapons and
// spirits, nine for techniques); the classes past the row's end are never drawn.
template <size_t Classes>
std::array<double, 10> ClassShares(const std::array<int32_t, Classes>& thresholds) {
    static_assert(Classes <= 10);
    std::array<double, 10> shares{};
    int32_t below = 0;
    for (size_t i = 0; i < Classes; ++i) {
        shares[i] = std::max(0, thresholds[i] - below) / static_cast<double>(ShopOdds::ROLL_RANGE);
        below = std::max(below, thresholds[i]);
    }
    return shares;
}

template <class Row>
std::array<double, 10> SharesOfLevel(const std::vector<Row>& rows, int32_t grade) {
    const Row* row = ShopOdds::RowOfLevel(rows, grade);
    return row ? ClassShares(row->Thresholds()) : std::array<double, 10>{};
}

// The kinds of purchase, as Purchases() counts them.
const std::string PASSIVE = "被动";
const std::string SECT = "宗门";
const std::string CAVE = "洞府";
const std::string ARTEFACT = "法宝";
const std::string LISTED_SPIRIT = "精灵购买";

std::string ShopKind(const ShopConfig& shop) { return "商店:" + DisplayName(shop.name); }

double BreakthroughChance(const StateConfig& realm) {
    return std::clamp(Breakthrough::Chance(realm.range), 0.01, 1.0);
}

bool SectOpen(const UserInfo& info) { return Gates::SECT.OpenTo(*info.roleconfig); }

}  // namespace

std::vector<std::string> SpendPolicy::PurchaseKinds() {
    const JsonManager& tables = JsonManager::Instance();
    std::vector<std::string> kinds = {PASSIVE, SECT, CAVE, ARTEFACT};
    for (const auto& pill : tables.DanConfigs()) kinds.push_back(pill->name.value_or(""));
    for (const auto& prop : tables.PropConfigs()) kinds.push_back(prop->name.value_or(""));
    for (const auto& shop : tables.ShopConfigs()) kinds.push_back(ShopKind(*shop));
    kinds.push_back(LISTED_SPIRIT);
    return kinds;
}

void SpendPolicy::Restarted() {
    map_.Forget();
    onTower_ = false;
    refiningsRenew_ = true;
}

void SpendPolicy::Look() {
    info_ = hands_->Look();
    attack_ = hands_->Attack();
}

void SpendPolicy::Act(PlayerHands& hands) {
    hands_ = &hands;
    Look();
    TakeDailyRewards();
    // A boss's reward is spent at once, and what it buys may beat the next boss.
    do Grow();
    while (BeatBosses());
    Fight();
}

void SpendPolicy::Grow() {
    BreakThrough();
    UsePills();
    RefineForRealm();
    Look();
    SpendDiamonds();
    KeepBestItems();
    Look();
    SpendGold();
    Look();
}

int32_t SpendPolicy::PillsHeld(const std::string& name) const {
    int32_t held = 0;
    for (const auto& pill : info_->dan_List)
        if (pill->name == name) held += pill->amount;
    return held;
}

int32_t SpendPolicy::PropsHeld(const std::string& name) const {
    int32_t held = 0;
    for (const auto& prop : info_->prop_list)
        if (prop->name == name) held += prop->amount;
    return held;
}

// A player re-rolls an aptitude until it comes out above the one the spirit had: each roll
// beats it with the chance (max - q) / span and then gains (max - q + 1) / 2 on average, so a
// pill's share of that gain is worth making whenever the aptitude is short of the top.
double SpendPolicy::AptitudeRerollWorth(const SpiritConfig& spirit) {
    const double above = spirit.maxqualification - spirit.qualification;
    const double span = spirit.maxqualification - spirit.minqualification + 1;
    return above * (above + 1) / (2 * span);
}

double SpendPolicy::ItemFactor() const {
    const SectConfig& sect = *info_->sectconfig;
    return 1.0 + sect.grade * sect.temp / 100.0;
}

double SpendPolicy::RoleFactor() const {
    return ItemFactor() * (1.0 + info_->roleconfig->constitutionConfig.value / 100.0);
}

int32_t SpendPolicy::Refinings() const { return info_->sectconfig->refineamount; }


void SpendPolicy::TakeDailyRewards() {
    const int64_t gold = info_->gold;
    const int64_t diamonds = info_->diamond;
    const std::string today = engine::DateTime::Now().ToShortDateString();
    if (OfflineReward::Pays(info_->offline_minutes)) {
        hands_->Tap("DownPanel/other_Btn");
        hands_->Tap("OtherPanel/offline_Btn");
    }
    if (info_->signin_time != today) {
        hands_->Tap("DownPanel/other_Btn");
        hands_->Tap("OtherPanel/signin_Btn");
    }
    if (SectOpen(*info_) && info_->sectconfig->cave->gettime != today) {
        hands_->Tap("DownPanel/sect_Btn");
        hands_->Tap("SectPanel/cave_Btn");
        hands_->Tap("CavePanel/get_Btn");
    }
    Look();
    Gained(info_->gold - gold, info_->diamond - diamonds);
}

bool SpendPolicy::BeatBosses() {
    bool beaten = false;
    const int64_t gold = info_->gold;
    const int64_t diamonds = info_->diamond;
    while (FightBoss()) {
        Look();
        beaten = true;
    }
    Gained(info_->gold - gold, info_->diamond - diamonds);
    return beaten;
}

void SpendPolicy::Fight() {
    if (ClimbTower()) return;
    if (onTower_) map_.Forget();
    onTower_ = false;
    map_.Go(*hands_, *info_, attack_);
}

bool SpendPolicy::FightBoss() {
    if (!Gates::BOSSES.OpenTo(*info_->roleconfig) || info_->challenge_List.empty()) return false;
    if (info_->challenge_List.front()->enemy.hp > attack_) return false;
    hands_->Tap("DownPanel/map_Btn");
    hands_->Tap("MapPanel/challenge_Btn");
    hands_->Tap("ChallengePanel/ChallengePrefab[0]/challenge_Btn");
    return true;
}

bool SpendPolicy::ClimbTower() {
    if (!Gates::TOWER.OpenTo(*info_->roleconfig)) return false;
    const int32_t floor = info_->endless_index;
    if (TowerCycle::EnemyOf(floor, JsonManager::Instance().EndlessConfigs()).hp > attack_) return false;
    if (onTower_) return true;
    hands_->Tap("DownPanel/map_Btn");
    hands_->Tap("MapPanel/yao_Btn");
    onTower_ = true;
    return true;
}

void SpendPolicy::BreakThrough() {
    const RoleConfig& role = *info_->roleconfig;
    if (role.stateConfig.type == StateType::渡劫巅峰) return;
    if (role.accumulation < role.stateConfig.time || PillsHeld(ConstValue::ZHUJI_DAN) == 0) return;
    hands_->Tap("DownPanel/role_Btn");
    for (int guard = 0; guard < PURCHASES_PER_DECISION; ++guard) {
        Look();
        const RoleConfig& now = *info_->roleconfig;
        if (now.stateConfig.type == StateType::渡劫巅峰 || now.accumulation < now.stateConfig.time ||
            PillsHeld(ConstValue::ZHUJI_DAN) == 0)
            break;
        hands_->Tap("DownPanel/role_Btn");
        hands_->Tap("RolePanel/state_Btn");
        Count("突破");
    }
}

void SpendPolicy::UsePills() {
    const RoleConfig& role = *info_->roleconfig;
    if (const int32_t held = PillsHeld(ConstValue::HUANGLONG_DAN); held > 0 && role.stateConfig.type != StateType::渡劫巅峰)
        Feed("RolePanel/cul_up_Btn", "RoleCultivationPanel", held);
    if (const int32_t held = PillsHeld(ConstValue::ZHENYUAN_DAN); held > 0 && role.grade < role.maxgrade)
        Feed("RolePanel/ep_Btn", "RoleEpPanel", held);
}

void SpendPolicy::Feed(const std::string& button, const std::string& panel, int64_t count) {
    hands_->Tap("DownPanel/role_Btn");
    hands_->Tap(button);
    if (!hands_->Shown(panel)) return;
    hands_->Type(panel + "/inputField", count);
    hands_->Tap(panel + "/use_Btn");
}

void SpendPolicy::Refine(const std::string& pill, int32_t count) {
    const auto& pills = JsonManager::Instance().DanConfigs();
    hands_->Tap("DownPanel/sect_Btn");
    hands_->Tap("SectPanel/refinedan_Btn");
    hands_->Tap("RefineDanPanel/RefineDanPrefab[" + std::to_string(IndexByName(pills, pill)) + "]/refine_Btn");
    if (!hands_->Shown("DanAmountPanel")) return;
    hands_->Type("DanAmountPanel/inputField", count);
    hands_->Tap("DanAmountPanel/buy_Btn");
}

void SpendPolicy::BuyStone(const std::string& stone) {
    const auto& props = JsonManager::Instance().PropConfigs();
    hands_->Tap("DownPanel/sect_Btn");
    hands_->Tap("SectPanel/shop_Btn");
    hands_->Tap("SectShopPanel/SectShopPrefab[" + std::to_string(IndexByName(props, stone)) + "]/buy_Btn");
    if (!hands_->Shown("SectShopAmountPanel")) return;
    hands_->Type("SectShopAmountPanel/inputField", 1);
    hands_->Tap("SectShopAmountPanel/buy_Btn");
}

double SpendPolicy::BreakthroughPills(int64_t cultivation) const {
    // A pill for each breakthrough the cultivation pays for, failures counted at the realm's
    // chance.
    const auto& realms = JsonManager::Instance().StateConfigs();
    double pills = 0;
    for (auto type = static_cast<int32_t>(info_->roleconfig->stateConfig.type);; ++type) {
        const auto realm = IndexWhere(realms, [&](const StateConfig& s) { return static_cast<int32_t>(s.type) == type; });
        if (!realm || realms[*realm].time <= 0 || cultivation < realms[*realm].time) break;
        const double chance = BreakthroughChance(realms[*realm]);
        pills += 1 / chance;
        cultivation -= static_cast<int64_t>(realms[*realm].time / chance);
    }
    return pills;
}

int32_t SpendPolicy::FoundationPillsWanted() const {
    return static_cast<int32_t>(std::ceil(FOUNDATION_PILLS_KEPT + BreakthroughPills(info_->roleconfig->accumulation)));
}

int32_t SpendPolicy::FoundationPillsToCome() const {
    // Refinings kept back for foundation pills. A player who has seen them renew with a new day
    // keeps back what the breakthroughs of today's cultivation need, the day's refinings turned
    // into cultivation pills included; one who has not keeps a pill back for every breakthrough
    // still ahead, failures counted at each realm's chance.
    double pills = 0;
    if (refiningsRenew_) {
        pills = BreakthroughPills(info_->roleconfig->accumulation +
                                  PillYield::CULTIVATION * Refinings());
    } else {
        for (const StateConfig& realm : JsonManager::Instance().StateConfigs())
            if (realm.type >= info_->roleconfig->stateConfig.type && realm.time > 0)
                pills += 1 / BreakthroughChance(realm);
    }
    return std::max(0, static_cast<int32_t>(std::ceil(pills)) - PillsHeld(ConstValue::ZHUJI_DAN));
}

void SpendPolicy::RefineForRealm() {
    if (!SectOpen(*info_) || Refinings() <= 0) return;
    const RoleConfig& role = *info_->roleconfig;
    if (role.stateConfig.type == StateType::渡劫巅峰) return;
    const auto foundation = PillRecord(ConstValue::ZHUJI_DAN);
    const int32_t wanted = FoundationPillsWanted() - PillsHeld(ConstValue::ZHUJI_DAN);
    if (wanted > 0 && info_->sectconfig->grade >= foundation->grade && info_->gold >= int64_t{foundation->gold} * wanted) {
        const int32_t count = std::min(wanted, Refinings());
        Refine(ConstValue::ZHUJI_DAN, count);
        Count(ConstValue::ZHUJI_DAN, count);
        Look();
        BreakThrough();
    }
    const auto cultivation = PillRecord(ConstValue::HUANGLONG_DAN);
    if (info_->sectconfig->grade < cultivation->grade || Refinings() <= 0) return;
    const auto affordable = static_cast<int32_t>(info_->gold * CULTIVATION_SHARE / cultivation->gold);
    const int32_t count = std::min(affordable, Refinings() - FoundationPillsToCome() - REFININGS_FOR_OTHER_PILLS);
    if (count <= 0) return;
    Refine(ConstValue::HUANGLONG_DAN, count);
    Count(ConstValue::HUANGLONG_DAN, count);
    Look();
    UsePills();
    BreakThrough();
}

void SpendPolicy::Spend(std::function<std::vector<Offer>()> offers, std::function<int64_t()> balance) {
    for (int guard = 0; guard < PURCHASES_PER_DECISION; ++guard) {
        const std::vector<Offer> now = offers();
        const Offer* best = nullptr;
        for (const Offer& offer : now) {
            if (offer.worth <= 0 || offer.price > balance() || offer.price <= 0) continue;
            if (!best || offer.worth / offer.price > best->worth / best->price) best = &offer;
        }
        if (!best) return;
        const int64_t before = balance();
        best->take();
        Look();
        // A purchase the game refused spent nothing: it is not counted, and the round ends.
        if (balance() >= before) return;
        Count(best->kind);
    }
}

void SpendPolicy::OpenCave() {
    if (!SectOpen(*info_) || info_->roleconfig->stateConfig.type == StateType::渡劫巅峰) return;
    const CaveConfig& cave = *info_->sectconfig->cave;
    const auto cultivation = PillRecord(ConstValue::HUANGLONG_DAN);
    // The pills' gold that a level's extra cultivation saves over the payback days.
    const double saves = cave.temp * CAVE_PAYBACK_DAYS * cultivation->gold / PillYield::CULTIVATION;
    if (cave.grade >= cave.maxgrade || cave.gold > saves || cave.gold > info_->gold * CULTIVATION_SHARE) return;
    hands_->Tap("DownPanel/sect_Btn");
    hands_->Tap("SectPanel/cave_Btn");
    hands_->Tap("CavePanel/open_Btn");
    Count(CAVE);
    Look();
}

void SpendPolicy::SpendGold() {
    OpenCave();
    Spend([this] { return GoldOffers(); }, [this] { return info_->gold; });
}

void SpendPolicy::SpendDiamonds() {
    Spend([this] { return DiamondOffers(); }, [this] { return info_->diamond; });
}

std::vector<SpendPolicy::Offer> SpendPolicy::GoldOffers() {
    std::vector<Offer> offers;
    const RoleConfig& role = *info_->roleconfig;
    if (role.passivegrade < role.maxpassivegrade)
        offers.push_back({PASSIVE, role.passivegold, role.passivetemp * RoleFactor(), [this] {
                              hands_->Tap("DownPanel/role_Btn");
                              hands_->Tap("RolePanel/passive_up_Btn");
                          }});
    if (!SectOpen(*info_)) return offers;
    const SectConfig& sect = *info_->sectconfig;
    if (sect.grade < sect.maxgrade) {
        const double base = attack_ / ItemFactor();
        offers.push_back({SECT, sect.gold, base * sect.temp / 100.0, [this] {
                              hands_->Tap("DownPanel/sect_Btn");
                              hands_->Tap("SectPanel/up_Btn");
                          }});
    }
    if (const auto& magic = info_->magicconfig; magic && magic->grade < magic->maxgrade) {
        const auto index = *IndexWhere(info_->magic_List, [](const auto& m) { return m->isequip; });
        offers.push_back({ARTEFACT, magic->gold, magic->grow * ItemFactor(), [this, index] {
                              hands_->Tap("DownPanel/sect_Btn");
                              hands_->Tap("SectPanel/magic_Btn");
                              hands_->Tap("MagicPanel/MagicPrefab[" + std::to_string(index) + "]/up_Btn");
                          }});
        const auto wash = PropRecord(ConstValue::WASHSTONE_PROP);
        const double expected = (magic->minrange + magic->maxrange - 1) / 2.0;
        if (sect.grade >= wash->grade && expected > magic->grow)
            offers.push_back({ConstValue::WASHSTONE_PROP, wash->gold,
                              (expected - magic->grow) * (magic->maxgrade - 1) * ItemFactor(), [this, index] {
                                  BuyStone(ConstValue::WASHSTONE_PROP);
                                  hands_->Tap("DownPanel/sect_Btn");
                                  hands_->Tap("SectPanel/magic_Btn");
                                  hands_->Tap("MagicPanel/MagicPrefab[" + std::to_string(index) + "]/wash_Btn");
                                  hands_->Tap("MagicWashPanel/wash_Btn");
                              }});
    }
    if (const auto& weapon = info_->equipmentconfig; weapon && weapon->strengthgrade < weapon->maxstrengthgrade) {
        const auto stone = PropRecord(ConstValue::STRENGTHSTONE_PROP);
        const auto index = *IndexWhere(info_->equipment_list, [&](const auto& e) { return e->isequip; });
        if (sect.grade >= stone->grade)
            offers.push_back({ConstValue::STRENGTHSTONE_PROP, stone->gold, weapon->strengthtemp * ItemFactor(),
                              [this, index] {
                                  BuyStone(ConstValue::STRENGTHSTONE_PROP);
                                  OpenEquipment(index);
                                  hands_->Tap("EquipmentAttributePanel/strengthen_Btn");
                              }});
    }
    if (const auto& skill = info_->skillconfig; skill && skill->skilled == skill->maxskilled &&
                                                skill->quality < SkillQuality::九星) {
        const auto stone = PropRecord(ConstValue::UPSTARSTONE_PROP);
        const auto index = *IndexWhere(info_->skill_List, [&](const auto& s) { return s->isepuipment; });
        if (sect.grade >= stone->grade)
            offers.push_back({ConstValue::UPSTARSTONE_PROP, stone->gold, 1000 * ItemFactor(), [this, index] {
                                  BuyStone(ConstValue::UPSTARSTONE_PROP);
                                  OpenSkill(index);
                                  hands_->Tap("SkillAttributePanel/upstar_Btn");
                              }});
    }
    // The refinings kept back for the breakthroughs to come are not spent on other pills.
    if (Refinings() <= FoundationPillsToCome()) return offers;
    const auto pillOffer = [&](const std::string& name, double worth, std::function<void()> use) {
        const auto pill = PillRecord(name);
        if (sect.grade < pill->grade || worth <= 0) return;
        offers.push_back({name, pill->gold, worth, [this, name, use] {
                              Refine(name, 1);
                              use();
                          }});
    };
    if (role.grade < role.maxgrade)
        pillOffer(ConstValue::ZHENYUAN_DAN,
                  static_cast<double>(PillYield::ROLE_EP) / std::max<int64_t>(role.ep, 1) * role.temp *
                      RoleFactor(),
                  [this] { Feed("RolePanel/ep_Btn", "RoleEpPanel", 1); });
    const auto& souls = JsonManager::Instance().SoulConfigs();
    if (const auto next = IndexWhere(souls, [&](const SoulConfig& s) {
            return static_cast<int32_t>(s.type) == static_cast<int32_t>(role.soulConfig.type) + 1;
        }))
        pillOffer(ConstValue::SHENHUN_DAN, (souls[*next].aggressivity - role.soulConfig.aggressivity) * RoleFactor(),
                  [this] {
                      hands_->Tap("DownPanel/role_Btn");
                      hands_->Tap("RolePanel/soul_up_Btn");
                  });
    const auto& constitutions = JsonManager::Instance().ConstitutionConfigs();
    const double meanValue =
        std::accumulate(constitutions.begin(), constitutions.end(), 0.0,
                        [](double sum, const ConstitutionConfig& c) { return sum + c.value; }) /
        std::max<size_t>(constitutions.size(), 1);
    pillOffer(ConstValue::XIUSUI_DAN,
              (meanValue - role.constitutionConfig.value) / 100.0 * attack_ / std::max(RoleFactor(), 1.0), [this] {
                  hands_->Tap("DownPanel/role_Btn");
                  hands_->Tap("RolePanel/con_up_Btn");
              });
    if (const auto& spirit = info_->spiritconfig) {
        const auto index = *IndexWhere(info_->spirit_List, [](const auto& s) { return s->isequip; });
        if (spirit->grade < spirit->maxgrade)
            pillOffer(ConstValue::JULING_DAN,
                      static_cast<double>(PillYield::SPIRIT_EP) / std::max<int64_t>(spirit->ep, 1) *
                          spirit->qualification * ItemFactor(),
                      [this, index] {
                          OpenSpirit(index);
                          hands_->Tap("SpiritAttributePanel/ep_Btn");
                          if (!hands_->Shown("SpiritEpPanel")) return;
                          hands_->Type("SpiritEpPanel/inputField", 1);
                          hands_->Tap("SpiritEpPanel/use_Btn");
                      });
        pillOffer(ConstValue::BUTIAN_DAN, AptitudeRerollWorth(*spirit) * (spirit->grade - 1) * ItemFactor(),
                  [this, index] {
                      OpenSpirit(index);
                      hands_->Tap("SpiritAttributePanel/qualification_Btn");
                  });
    }
    return offers;
}

std::vector<SpendPolicy::Offer> SpendPolicy::DiamondOffers() {
    const JsonManager& tables = JsonManager::Instance();
    std::vector<Offer> offers;
    const auto worn = [](const auto& item) { return item ? item->GetAggressivity() : 0; };
    // A draw's worth: an item better than the one in use adds the difference; a copy of an item
    // held is a level more for it.
    const auto weaponWorth = [&](const std::shared_ptr<EquipmentConfig>& drawn) {
        const auto held = IndexWhere(info_->equipment_list, [&](const auto& e) { return e->id == drawn->id; });
        if (held) return info_->equipment_list[*held]->isequip ? double(drawn->temp) / 2 : 0.0;
        return std::max(0, drawn->GetAggressivity() - worn(info_->equipmentconfig)) * 1.0;
    };
    const auto skillWorth = [&](const std::shared_ptr<SkillConfig>& drawn) {
        const auto held = IndexWhere(info_->skill_List, [&](const auto& s) { return s->id == drawn->id; });
        if (held) return info_->skill_List[*held]->isepuipment ? double(drawn->temp) / 2 : 0.0;
        return std::max(0, drawn->GetAggressivity() - worn(info_->skillconfig)) * 1.0;
    };
    const auto spiritWorth = [&](const SpiritConfig& drawn) {
        SpiritConfig grown(drawn);
        grown.qualification = (drawn.minqualification + drawn.maxqualification) / 2;
        grown.grade = std::min(drawn.maxgrade, info_->roleconfig->grade);
        return std::max(0, grown.GetAggressivity() - worn(info_->spiritconfig)) * 1.0;
    };
    for (size_t i = 0; i < info_->shop_List.size(); ++i) {
        const ShopConfig& shop = *info_->shop_List[i];
        double worth = 0;
        if (shop.name == ShopType::武器) {
            const auto shares = SharesOfLevel(tables.EquipmentProbabilitiesConfigs(), shop.grade);
            for (const auto& item : tables.EquipmentConfigs())
                worth += shares[static_cast<size_t>(item->quality) % 10] * weaponWorth(item);
        } else if (shop.name == ShopType::功法) {
            const auto shares = SharesOfLevel(tables.SkillProbabilitiesConfigs(), shop.grade);
            for (const auto& item : tables.SkillConfigs()) worth += shares[static_cast<size_t>(item->type) % 10] * skillWorth(item);
        } else {
            if (info_->spirit_List.size() >= ConstValue::SPIRIT_CAPACITY) continue;
            const auto shares = SharesOfLevel(tables.SpiritProbabilitiesConfigs(), shop.grade);
            for (const auto& item : tables.SpiritConfigs()) worth += shares[static_cast<size_t>(item->type) % 10] * spiritWorth(*item);
        }
        // Each draw also takes the shop towards better odds.
        if (shop.grade < shop.maxgrade) worth += 1;
        offers.push_back({ShopKind(shop), shop.diamond, worth, [this, i] {
                              hands_->Tap("DownPanel/shop_Btn");
                              hands_->Tap("ShopPanel/ShopPrefab[" + std::to_string(i) + "]/buy_Btn");
                          }});
    }
    if (info_->spirit_List.size() < ConstValue::SPIRIT_CAPACITY) {
        double worth = 0;
        const auto& spirits = tables.SpiritConfigs();
        for (const auto& spirit : spirits) {
            SpiritConfig asListed(*spirit);
            asListed.minqualification = asListed.maxqualification = spirit->qualification;
            worth += spiritWorth(asListed) / std::max<size_t>(spirits.size(), 1);
        }
        offers.push_back({LISTED_SPIRIT, UserConfig::SPIRIT_PRICE, worth, [this] {
                              hands_->Tap("DownPanel/spirit_Btn");
                              hands_->Tap("SpiritPanel/buy_Btn");
                          }});
    }
    return offers;
}

void SpendPolicy::OpenEquipment(size_t index) {
    hands_->Tap("DownPanel/bag_Btn");
    hands_->Tap("BagPanel/equipment_Btn");
    hands_->Tap("EquipmentPanel/EquipmentPrefab[" + std::to_string(index) + "]/t_Btn");
}

void SpendPolicy::OpenSkill(size_t index) {
    hands_->Tap("DownPanel/bag_Btn");
    hands_->Tap("BagPanel/skill_Btn");
    hands_->Tap("SkillPanel/SkillPrefab[" + std::to_string(index) + "]/t_Btn");
}

void SpendPolicy::OpenSpirit(size_t index) {
    hands_->Tap("DownPanel/spirit_Btn");
    hands_->Tap("SpiritPanel/SpiritPrefab[" + std::to_string(index) + "]/t_Btn");
}

void SpendPolicy::KeepBestItems() {
    const auto bestOf = [](const auto& list) {
        std::optional<size_t> best;
        for (size_t i = 0; i < list.size(); ++i)
            if (!best || list[i]->GetAggressivity() > list[*best]->GetAggressivity()) best = i;
        return best;
    };
    for (size_t i = 0; i < info_->equipment_list.size(); ++i) {
        const auto& item = info_->equipment_list[i];
        if (item->amount < ConstValue::UPGRADE_AMOUNT || item->grade >= item->maxgrade) continue;
        OpenEquipment(i);
        for (int32_t n = item->amount; n >= ConstValue::UPGRADE_AMOUNT; --n) hands_->Tap("EquipmentAttributePanel/up_Btn");
        Count("武器升级");
    }
    for (size_t i = 0; i < info_->skill_List.size(); ++i) {
        const auto& item = info_->skill_List[i];
        if (item->amount < ConstValue::UPGRADE_AMOUNT || item->skilled >= item->maxskilled) continue;
        OpenSkill(i);
        for (int32_t n = item->amount; n >= ConstValue::UPGRADE_AMOUNT; --n) hands_->Tap("SkillAttributePanel/up_Btn");
        Count("功法升级");
    }
    Look();
    if (const auto best = bestOf(info_->equipment_list); best && !info_->equipment_list[*best]->isequip) {
        OpenEquipment(*best);
        hands_->Tap("EquipmentAttributePanel/equip_Btn");
    }
    if (const auto best = bestOf(info_->skill_List); best && !info_->skill_List[*best]->isepuipment) {
        OpenSkill(*best);
        hands_->Tap("SkillAttributePanel/equip_Btn");
    }
    if (const auto best = bestOf(info_->spirit_List); best && !info_->spirit_List[*best]->isequip) {
        OpenSpirit(*best);
        hands_->Tap("SpiritAttributePanel/equip_Btn");
    }
    const auto& magics = info_->magic_List;
    std::optional<size_t> bestMagic;
    for (size_t i = 0; i < magics.size(); ++i) {
        if (info_->sectconfig->grade < magics[i]->unlockgrade || info_->roleconfig->grade < magics[i]->unlockgrade) continue;
        if (!bestMagic || magics[i]->GetAggressivity() > magics[*bestMagic]->GetAggressivity()) bestMagic = i;
    }
    if (bestMagic && !magics[*bestMagic]->isequip && SectOpen(*info_)) {
        hands_->Tap("DownPanel/sect_Btn");
        hands_->Tap("SectPanel/magic_Btn");
        hands_->Tap("MagicPanel/MagicPrefab[" + std::to_string(*bestMagic) + "]/equip_Btn");
    }
    Look();
    while (info_->spirit_List.size() > SPIRITS_KEPT) {
        std::optional<size_t> weakest;
        for (size_t i = 0; i < info_->spirit_List.size(); ++i) {
            const auto& spirit = info_->spirit_List[i];
            if (spirit->isequip) continue;
            if (!weakest || spirit->GetAggressivity() < info_->spirit_List[*weakest]->GetAggressivity()) weakest = i;
        }
        if (!weakest) break;
        OpenSpirit(*weakest);
        hands_->Tap("SpiritAttributePanel/sell_Btn");
        Look();
    }
}
