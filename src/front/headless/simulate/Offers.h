#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "front/headless/simulate/Offer.h"
#include "front/headless/simulate/RealmPlan.h"
#include "front/headless/simulate/Routes.h"

// Every purchase open to the player now, priced and valued, one builder per kind: the gold
// buys (passive, sect, artefact, stones, pills) and the diamond buys (each gacha shop, the
// spirit list). The `spend` policy chooses among them.
class Offers {
public:
    Offers(const UserInfo& info, int32_t attack, const RealmPlan& plan, Routes& routes)
        : info_(info), attack_(attack), plan_(plan), routes_(routes) {}

    std::vector<Offer> Gold() const;
    std::vector<Offer> Diamonds() const;

    // Every kind of purchase the game offers, as the purchase counts name them: the passive, the
    // sect, the cave, the artefacts, each pill and stone, each gacha shop and the spirit list's
    // spirit.
    static std::vector<std::string> Kinds();
    // The offer of most worth per coin that `balance` covers (the first of equals), or null when
    // none is worth anything.
    static const Offer* Best(const std::vector<Offer>& offers, int64_t balance);
    static const std::string PASSIVE, SECT, CAVE, ARTEFACT, LISTED_SPIRIT;
    static std::string ShopKind(const ShopConfig& shop);

private:
    std::optional<Offer> Passive() const;
    std::optional<Offer> Sect() const;
    std::optional<Offer> Artefact() const;
    std::optional<Offer> Wash() const;
    std::optional<Offer> Strengthen() const;
    std::optional<Offer> UpStar() const;
    std::optional<Offer> ExperiencePill() const;
    std::optional<Offer> SoulPill() const;
    std::optional<Offer> ConstitutionPill() const;
    std::optional<Offer> SpiritPill() const;
    std::optional<Offer> AptitudePill() const;
    std::optional<Offer> Draw(size_t shopIndex) const;
    std::optional<Offer> ListedSpirit() const;

    // A stone of the sect shop, once the sect sells it; a pill refined and used at once, once the
    // sect refines it and while the refinings are not kept back for breakthroughs.
    std::optional<Offer> Stone(const std::string& name, double worth, std::function<void()> use) const;
    std::optional<Offer> Pill(const std::string& name, double worth, std::function<void()> use) const;

    bool SectOpen() const;

    const UserInfo& info_;
    int32_t attack_;
    const RealmPlan& plan_;
    Routes& routes_;
};
