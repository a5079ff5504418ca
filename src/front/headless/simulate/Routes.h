#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "front/headless/simulate/PlayerHands.h"
#include "game/config/MapConfig.h"

// The taps that take a simulated player to each place of the game and do one thing there: one
// route per place, so every button's name is written once. The policies and the map choice play
// through it; PlayerHands reads the attack through it.
class Routes {
public:
    explicit Routes(PlayerHands& hands) : hands_(hands) {}

    // The other panel: the attack it shows, the offline reward, the sign-in.
    int32_t ReadAttack();
    void TakeOfflineReward();
    void SignIn();

    // The map panel: a map of a tab (the index among that tab's maps), the tower, the first boss.
    void ShowMap(MapType tab, size_t indexInTab);
    void ClimbTower();
    void FightFirstBoss();

    // The role panel: shown, and what its buttons do.
    void ShowRole();
    void BreakThrough();
    void UpPassive();
    void UpSoul();
    void RerollConstitution();
    void FeedExperiencePills(int64_t count);
    void FeedCultivationPills(int64_t count);

    // The sect: its level, the cave, refining, the sect shop, the artefacts.
    void UpSect();
    void CollectCave();
    void OpenCaveLevel();
    void Refine(size_t pillIndex, int64_t count);
    void BuyStone(size_t propIndex);
    void UpArtefact(size_t index);
    void WashArtefact(size_t index);
    void EquipArtefact(size_t index);

    // The bag's weapon and technique details.
    void UpgradeEquipment(size_t index, int32_t times);
    void StrengthenEquipment(size_t index);
    void EquipEquipment(size_t index);
    void UpgradeSkill(size_t index, int32_t times);
    void UpStarSkill(size_t index);
    void EquipSkill(size_t index);

    // The spirits.
    void FeedSpirit(size_t index, int64_t count);
    void RerollAptitude(size_t index);
    void EquipSpirit(size_t index);
    void SellSpirit(size_t index);
    void BuyListedSpirit();

    // The gacha shop.
    void Draw(size_t shopIndex);

private:
    void Other();
    void Maps();
    void Sect();
    void Bag();
    void Spirits();
    void Shop();
    void Cave();
    void Artefacts();
    void Equipment(size_t index);
    void Skill(size_t index);
    void Spirit(size_t index);
    // Opens an amount panel with a button and uses the amount there, if the panel opened.
    void EnterAmount(const std::string& panel, const std::string& confirm, int64_t count);

    PlayerHands& hands_;
};
