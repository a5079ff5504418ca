#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "front/headless/simulate/MapChoice.h"
#include "front/headless/simulate/Offer.h"
#include "front/headless/simulate/Policy.h"
#include "front/headless/simulate/RealmPlan.h"
#include "front/headless/simulate/Routes.h"

// The `spend` policy: a sensible player. It takes the daily rewards, fights the best map, climbs
// the tower and beats the bosses as soon as its attack allows, breaks through whenever it can,
// and spends gold and diamonds on whatever adds the most attack per coin. It decides in what
// order to do things; Offers and RealmPlan say what each is worth, Routes where to tap.
class SpendPolicy : public Policy {
public:
    void Act(PlayerHands& hands) override;
    void Restarted() override;
    std::string Place() const override;

private:
    void Look();
    RealmPlan Plan() const { return RealmPlan(*info_, refiningsRenew_); }
    void TakeDailyRewards();
    // Breakthroughs, pills and every purchase worth making now.
    void Grow();
    // Beats every boss the attack allows; whether any fell.
    bool BeatBosses();
    void Fight();
    bool FightBoss();
    bool ClimbTower();
    bool CanBreakThrough() const;
    void BreakThrough();
    void UsePills();
    void RefineForRealm();
    void OpenCave();
    void SpendGold();
    void SpendDiamonds();
    void KeepBestItems();
    void UpgradeCopies();
    void EquipStrongest();
    void SellSpareSpirits();
    // Spends `balance` on the offer of most worth per coin that it covers, again and again;
    // `equipsWhatItBuys`: each purchase is an item, put to use at once if it is the strongest.
    void Spend(const std::function<std::vector<Offer>()>& offers, const std::function<int64_t()>& balance,
               bool equipsWhatItBuys);

    PlayerHands* hands_ = nullptr;
    std::unique_ptr<Routes> routes_;
    std::shared_ptr<UserInfo> info_;
    int32_t attack_ = 0;
    MapChoice map_;
    bool onTower_ = false;
    // Whether the game has been started again on a new date, so the refinings renew.
    bool refiningsRenew_ = false;
};
