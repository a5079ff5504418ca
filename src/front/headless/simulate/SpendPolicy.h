#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "front/headless/simulate/MapChoice.h"
#include "front/headless/simulate/Policy.h"

class SpiritConfig;

// The `spend` policy: a sensible player. It takes the daily rewards, fights the best map, climbs
// the tower and beats the bosses as soon as its attack allows, breaks through whenever it can,
// and spends gold and diamonds greedily on whatever adds the most attack per coin.
class SpendPolicy : public Policy {
public:
    void Act(PlayerHands& hands) override;
    void Restarted() override;

    // Every kind of purchase the game offers, as Purchases() counts them: the passive, the sect,
    // the cave, the artefacts, each pill and stone, each gacha shop and the spirit list's spirit.
    static std::vector<std::string> PurchaseKinds();

private:
    // One thing gold or diamonds can buy now: its price, the attack it is worth, and the taps.
    struct Offer {
        std::string kind;
        int64_t price = 0;
        double worth = 0;
        std::function<void()> take;
    };

    void Look();
    void TakeDailyRewards();
    // Breakthroughs, pills and every purchase worth making now.
    void Grow();
    // Beats every boss the attack allows; whether any fell.
    bool BeatBosses();
    void Fight();
    bool FightBoss();
    bool ClimbTower();
    void BreakThrough();
    void UsePills();
    void RefineForRealm();
    void OpenCave();
    void SpendGold();
    void SpendDiamonds();
    void KeepBestItems();

    std::vector<Offer> GoldOffers();
    std::vector<Offer> DiamondOffers();
    // Spends `balance` on the offer of most worth per coin that it covers, again and again.
    void Spend(std::function<std::vector<Offer>()> offers, std::function<int64_t()> balance);

    // Taps for one purchase or use.
    void Refine(const std::string& pill, int32_t count);
    void BuyStone(const std::string& stone);
    void Feed(const std::string& button, const std::string& panel, int64_t count);
    void OpenSpirit(size_t index);
    void OpenEquipment(size_t index);
    void OpenSkill(size_t index);

    int32_t PillsHeld(const std::string& name) const;
    int32_t PropsHeld(const std::string& name) const;
    // The total attack's factor for what the character's own attack adds (the constitution
    // and the sect) and for what items add (the sect).
    double RoleFactor() const;
    static double AptitudeRerollWorth(const SpiritConfig& spirit);
    double ItemFactor() const;
    int32_t Refinings() const;
    double BreakthroughPills(int64_t cultivation) const;
    int32_t FoundationPillsWanted() const;
    int32_t FoundationPillsToCome() const;

    PlayerHands* hands_ = nullptr;
    std::shared_ptr<UserInfo> info_;
    int32_t attack_ = 0;
    MapChoice map_;
    bool onTower_ = false;
    // Whether the game has been started again on a new date, so the refinings renew.
    bool refiningsRenew_ = false;
};
