/*
 * Snapshots of the profile's diamonds, weapon and skill counts and spirit addresses are taken by
 * Now, and DrawBetween turns two of them into one moment for the queue. It first requires that the
 * diamonds fell, then GainedBetween looks for the item that came, weapons first, then skills, then
 * spirits. The snapshots only tell what changed: names and grades are read from the live profile,
 * so the comparison must run while the gained item is still listed there.
 */
#include "game/guide/HeldItems.h"

#include <algorithm>

#include "game/config/UserConfig.h"
#include "game/tool/ItemTexts.h"

namespace {

template <class Item>
std::map<std::string, int32_t> Copies(const std::vector<std::shared_ptr<Item>>& items) {
    std::map<std::string, int32_t> copies;
    // Entries that share an id are added together, and those with no id all count under the empty
    // key.
    for (const auto& item : items) copies[item->id.value_or("")] += item->amount;
    return copies;
}

// The first id whose copies rose.
std::optional<std::string> RisenId(const std::map<std::string, int32_t>& before,
                                   const std::map<std::string, int32_t>& now) {
    // The map runs in id order, so when several rose the smallest id wins. An id missing from
    // `before` counts as 0, so a new entry with amount 0 has not risen.
    for (const auto& [id, amount] : now) {
        const auto was = before.find(id);
        if (amount > (was == before.end() ? 0 : was->second)) return id;
    }
    return std::nullopt;
}

template <class Item>
std::shared_ptr<Item> WithId(const std::vector<std::shared_ptr<Item>>& items, const std::string& id) {
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&id](const std::shared_ptr<Item>& item) { return item->id.value_or("") == id; });
    return found == items.end() ? nullptr : *found;
}

// Relies on the enum's values rising with the grade and on `top` not being 0: value 3 under a top
// of 6 gives 0.5.
template <class Grade>
float ShareOf(Grade grade, Grade top) {
    return std::clamp(static_cast<float>(grade) / static_cast<float>(top), 0.0f, 1.0f);
}

int64_t HighestPrice() {
    // Starting at 1 keeps the division in DrawBetween from having a zero divisor when the shop
    // list is empty or its prices are all 0.
    int64_t highest = 1;
    for (const auto& shop : UserConfig::Instance().ShopList()) highest = std::max<int64_t>(highest, shop->diamond);
    return highest;
}

}  // namespace

HeldItems HeldItems::Now() {
    UserConfig& profile = UserConfig::Instance();
    HeldItems held;
    held.diamonds_ = profile.Diamond();
    held.weapons_ = Copies(profile.EquipmentList());
    held.skills_ = Copies(profile.SkillList());
    // Only the addresses are kept, to compare and never to dereference; the set does not keep the
    // spirits alive.
    for (const auto& spirit : profile.SpiritList()) held.spirits_.insert(spirit.get());
    return held;
}

// Moves the price baseline alone. If the snapshot has 500, the profile rises to 800 and a draw
// then costs 200, the old baseline gives a price of -100 and no moment; with 800 taken first, the
// price is 200.
void HeldItems::FollowDiamonds() { diamonds_ = UserConfig::Instance().Diamond(); }

std::optional<HeldItems::Gained> HeldItems::GainedBetween(const HeldItems& before, const HeldItems& now) {
    UserConfig& profile = UserConfig::Instance();
    // An id that rose but is not in the live list yields nothing here, and the search goes on to
    // the next kind.
    if (const auto id = RisenId(before.weapons_, now.weapons_))
        if (const auto weapon = WithId(profile.EquipmentList(), *id))
            return Gained{weapon->name.value_or(""),
                          {ItemTexts::SEAL_WEAPON, static_cast<int32_t>(weapon->quality), DisplayName(weapon->quality)},
                          ShareOf(weapon->quality, EquipmentQuality::神话)};
    if (const auto id = RisenId(before.skills_, now.skills_))
        if (const auto skill = WithId(profile.SkillList(), *id))
            return Gained{skill->name.value_or(""),
                          {ItemTexts::SEAL_SKILL, static_cast<int32_t>(skill->type), DisplayName(skill->type)},
                          ShareOf(skill->type, SkillType::九阶)};
    // A spirit is new when its address was not in `before`, whatever its id or amount. The live
    // list is walked because the name and type are needed.
    for (const auto& spirit : profile.SpiritList())
        if (!before.spirits_.contains(spirit.get()))
            return Gained{spirit->name.value_or(""),
                          {ItemTexts::SEAL_SPIRIT, static_cast<int32_t>(spirit->type), DisplayName(spirit->type)},
                          ShareOf(spirit->type, SpiritType::SSS)};
    return std::nullopt;
}

std::optional<MomentQueue::Moment> HeldItems::DrawBetween(const HeldItems& before, const HeldItems& now) {
    const int64_t price = before.diamonds_ - now.diamonds_;
    if (price <= 0) return std::nullopt;
    const std::optional<Gained> gained = GainedBetween(before, now);
    if (!gained) return std::nullopt;
    // Capped at 1 because the fall in diamonds can exceed the dearest single price. A price of 300
    // against a highest of 600 gives 0.5; with a grade share of 1 the moment's worth is 0.75.
    const float priceShare = std::min(1.0f, static_cast<float>(price) / static_cast<float>(HighestPrice()));
    return MomentQueue::Moment{
        "draw", "", gained->name, (gained->gradeShare + priceShare) / 2, gained->drawn.gradeName, gained->drawn};
}
