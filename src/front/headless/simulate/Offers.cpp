/*
 * Builds the list of purchases open now, each with a price, a worth from Valuation and an action
 * that performs it through Routes. Gold and Diamonds gather what the builders return, and a
 * builder returns nullopt when its purchase is closed. Best then picks from such a list by worth
 * per coin against a balance. Building an offer buys nothing: that happens when its take is
 * called. Positions in the player's lists are found while building, so an offer should be taken
 * before those lists change.
 */
#include "front/headless/simulate/Offers.h"

#include <algorithm>

#include "front/headless/simulate/Valuation.h"
#include "game/config/UserConfig.h"
#include "game/manager/JsonManager.h"
#include "game/rules/Gates.h"
#include "game/tool/ConstValue.h"

namespace {

// Gives rows.size() when no row has the name. Stone and Pill index the table with the result, so
// the names they pass must be in it.
template <class Rows>
size_t IndexByName(const Rows& rows, const std::string& name) {
    return static_cast<size_t>(
        std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row->name == name; }) - rows.begin());
}

// Gives the first match, or list.size() when there is none. The builders use it to find the
// equipped item's position, which Routes takes in place of the item itself.
template <class List, class Pred>
size_t IndexWhere(const List& list, Pred pred) {
    return static_cast<size_t>(std::find_if(list.begin(), list.end(), pred) - list.begin());
}

template <class Offer>
void Add(std::vector<Offer>& offers, std::optional<Offer> offer) {
    if (offer) offers.push_back(std::move(*offer));
}

}  // namespace

const std::string Offers::PASSIVE = "被动";
const std::string Offers::SECT = "宗门";
const std::string Offers::CAVE = "洞府";
const std::string Offers::ARTEFACT = "法宝";
const std::string Offers::LISTED_SPIRIT = "精灵购买";

// The prefix keeps a shop's count apart from that of a pill or stone with the same name.
std::string Offers::ShopKind(const ShopConfig& shop) { return "商店:" + DisplayName(shop.name); }

// Pills and stones are listed under their table names, the same names Stone and Pill give their
// offers, so counts and offers match. CAVE is listed too, though neither Gold nor Diamonds builds
// an offer for it.
std::vector<std::string> Offers::Kinds() {
    const JsonManager& tables = JsonManager::Instance();
    std::vector<std::string> kinds = {PASSIVE, SECT, CAVE, ARTEFACT};
    for (const auto& pill : tables.DanConfigs()) kinds.push_back(pill->name.value_or(""));
    for (const auto& prop : tables.PropConfigs()) kinds.push_back(prop->name.value_or(""));
    for (const auto& shop : tables.ShopConfigs()) kinds.push_back(ShopKind(*shop));
    kinds.push_back(LISTED_SPIRIT);
    return kinds;
}

// The pointer returned leads into `offers`, so the vector must stay alive and unchanged while it
// is used.
const Offer* Offers::Best(const std::vector<Offer>& offers, int64_t balance) {
    const Offer* best = nullptr;
    for (const Offer& offer : offers) {
        // Skipping prices of 0 or less also keeps the division below from dividing by zero. An
        // offer dearer than the balance is passed over, not saved for.
        if (offer.worth <= 0 || offer.price > balance || offer.price <= 0) continue;
        // With worth 30 at price 100 (0.3) and worth 8 at price 20 (0.4), the second wins. The
        // strict comparison keeps the earlier offer on a tie.
        if (!best || offer.worth / offer.price > best->worth / best->price) best = &offer;
    }
    return best;
}

bool Offers::SectOpen() const { return Gates::SECT.OpenTo(*info_.roleconfig); }

std::vector<Offer> Offers::Gold() const {
    std::vector<Offer> offers;
    Add(offers, Passive());
    // Until the sect's gate opens, the passive is the only gold buy. The builders after this point
    // that read sectconfig rely on it being set.
    if (!SectOpen()) return offers;
    // The order here decides ties in Best, which keeps the first of equal offers.
    for (auto offer : {Sect(), Artefact(), Wash(), Strengthen(), UpStar(), ExperiencePill(), SoulPill(),
                       ConstitutionPill(), SpiritPill(), AptitudePill()})
        Add(offers, std::move(offer));
    return offers;
}

// The sect's gate plays no part here: draws and the listed spirit are offered without it.
std::vector<Offer> Offers::Diamonds() const {
    std::vector<Offer> offers;
    for (size_t i = 0; i < info_.shop_List.size(); ++i) Add(offers, Draw(i));
    Add(offers, ListedSpirit());
    return offers;
}

std::optional<Offer> Offers::Passive() const {
    const RoleConfig& role = *info_.roleconfig;
    if (role.passivegrade >= role.maxpassivegrade) return std::nullopt;
    // The action captures the address of Routes, not this, so it may outlive the Offers object but
    // not the Routes it was given. The other builders do the same.
    return Offer{PASSIVE, role.passivegold, Valuation::PassiveWorth(info_), [r = &routes_] { r->UpPassive(); }};
}

std::optional<Offer> Offers::Sect() const {
    const SectConfig& sect = *info_.sectconfig;
    if (sect.grade >= sect.maxgrade) return std::nullopt;
    return Offer{SECT, sect.gold, Valuation::SectWorth(info_, attack_), [r = &routes_] { r->UpSect(); }};
}

std::optional<Offer> Offers::Artefact() const {
    const auto& magic = info_.magicconfig;
    if (!magic || magic->grade >= magic->maxgrade) return std::nullopt;
    // The position is captured by value when the offer is built; it relies on the artefact in
    // magicconfig being the one marked isequip in magic_List.
    const size_t index = IndexWhere(info_.magic_List, [](const auto& m) { return m->isequip; });
    return Offer{ARTEFACT, magic->gold, Valuation::ArtefactWorth(info_),
                 [r = &routes_, index] { r->UpArtefact(index); }};
}

std::optional<Offer> Offers::Wash() const {
    const auto& magic = info_.magicconfig;
    if (!magic || magic->grade >= magic->maxgrade) return std::nullopt;
    const size_t index = IndexWhere(info_.magic_List, [](const auto& m) { return m->isequip; });
    return Stone(ConstValue::WASHSTONE_PROP, Valuation::WashWorth(info_),
                 [r = &routes_, index] { r->WashArtefact(index); });
}

std::optional<Offer> Offers::Strengthen() const {
    const auto& weapon = info_.equipmentconfig;
    if (!weapon || weapon->strengthgrade >= weapon->maxstrengthgrade) return std::nullopt;
    const size_t index = IndexWhere(info_.equipment_list, [](const auto& e) { return e->isequip; });
    return Stone(ConstValue::STRENGTHSTONE_PROP, Valuation::StrengthenWorth(info_),
                 [r = &routes_, index] { r->StrengthenEquipment(index); });
}

std::optional<Offer> Offers::UpStar() const {
    const auto& skill = info_.skillconfig;
    // A star can be added only when skilled equals maxskilled and the quality is still below 九星.
    if (!skill || skill->skilled != skill->maxskilled || skill->quality >= SkillQuality::九星) return std::nullopt;
    const size_t index = IndexWhere(info_.skill_List, [](const auto& s) { return s->isepuipment; });
    return Stone(ConstValue::UPSTARSTONE_PROP, Valuation::UpStarWorth(info_),
                 [r = &routes_, index] { r->UpStarSkill(index); });
}

std::optional<Offer> Offers::ExperiencePill() const {
    return Pill(ConstValue::ZHENYUAN_DAN, Valuation::ExperiencePillWorth(info_),
                [r = &routes_] { r->FeedExperiencePills(1); });
}

std::optional<Offer> Offers::SoulPill() const {
    return Pill(ConstValue::SHENHUN_DAN, Valuation::SoulPillWorth(info_), [r = &routes_] { r->UpSoul(); });
}

std::optional<Offer> Offers::ConstitutionPill() const {
    return Pill(ConstValue::XIUSUI_DAN, Valuation::ConstitutionPillWorth(info_, attack_),
                [r = &routes_] { r->RerollConstitution(); });
}

std::optional<Offer> Offers::SpiritPill() const {
    if (!info_.spiritconfig) return std::nullopt;
    const size_t index = IndexWhere(info_.spirit_List, [](const auto& s) { return s->isequip; });
    return Pill(ConstValue::JULING_DAN, Valuation::SpiritPillWorth(info_),
                [r = &routes_, index] { r->FeedSpirit(index, 1); });
}

std::optional<Offer> Offers::AptitudePill() const {
    if (!info_.spiritconfig) return std::nullopt;
    const size_t index = IndexWhere(info_.spirit_List, [](const auto& s) { return s->isequip; });
    return Pill(ConstValue::BUTIAN_DAN, Valuation::AptitudePillWorth(info_),
                [r = &routes_, index] { r->RerollAptitude(index); });
}

// shopIndex is a position in the player's shop_List, and the same number tells Routes which shop
// to draw from.
std::optional<Offer> Offers::Draw(size_t shopIndex) const {
    const ShopConfig& shop = *info_.shop_List[shopIndex];
    return Offer{ShopKind(shop), shop.diamond, Valuation::ShopDrawWorth(info_, shop),
                 [r = &routes_, shopIndex] { r->Draw(shopIndex); }};
}

std::optional<Offer> Offers::ListedSpirit() const {
    // A full spirit list closes the offer, as a bought spirit needs a free place.
    if (info_.spirit_List.size() >= ConstValue::SPIRIT_CAPACITY) return std::nullopt;
    return Offer{LISTED_SPIRIT, UserConfig::SPIRIT_PRICE, Valuation::ListedSpiritWorth(info_),
                 [r = &routes_] { r->BuyListedSpirit(); }};
}

std::optional<Offer> Offers::Stone(const std::string& name, double worth, std::function<void()> use) const {
    const auto& props = JsonManager::Instance().PropConfigs();
    const size_t index = IndexByName(props, name);
    const PropConfig& stone = *props[index];
    // A stone of grade 3 gives no offer at sect grade 2 and opens at grade 3. A worth of 0 or less
    // is let through here and dropped by Best.
    if (info_.sectconfig->grade < stone.grade) return std::nullopt;
    // The stone is bought before `use` runs, so the use has one to spend. The price covers that
    // single stone, and `use` is copied because the action runs after this call has returned.
    return Offer{name, stone.gold, worth, [r = &routes_, index, use] {
                     r->BuyStone(index);
                     use();
                 }};
}

// Refinings must exceed the foundation pills still to come: with 3 of each there is no offer,
// while 4 refinings against 3 pills leave one to spend.
std::optional<Offer> Offers::Pill(const std::string& name, double worth, std::function<void()> use) const {
    // The refinings kept back for the breakthroughs to come are not spent on other pills.
    if (plan_.Refinings() <= plan_.FoundationPillsToCome()) return std::nullopt;
    const auto& pills = JsonManager::Instance().DanConfigs();
    const size_t index = IndexByName(pills, name);
    const DanConfig& pill = *pills[index];
    if (info_.sectconfig->grade < pill.grade || worth <= 0) return std::nullopt;
    // One pill is refined and then used in the same action, so price and worth both stand for a
    // single pill.
    return Offer{name, pill.gold, worth, [r = &routes_, index, use] {
                     r->Refine(index, 1);
                     use();
                 }};
}
