#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/MainThread.h"
#include "engine/Random.h"
#include "engine/Scrollbar.h"
#include "engine/Text.h"
#include "front/headless/Selector.h"
#include "game/config/UserConfig.h"
#include "game/manager/JsonManager.h"
#include "game/manager/PoolManager.h"
#include "support/BootedGame.h"

// A booted game set up for fights: the idle income stopped so balances move only by the fight,
// the start-up messages taken, and helpers to reach objects by driver selectors, tap buttons
// and fix the character's total attack and the next random rolls.
class CombatGame : public BootedGame {
protected:
    // Every boot, the first and each restart, stops the idle income and takes the start-up messages.
    void Boot() override {
        BootedGame::Boot();
        scene->root().Find("CorManager")->SetActive(false);
        Messages();
    }

    UserConfig& Profile() { return UserConfig::Instance(); }
    UserInfo& Info() { return UserConfig::Instance().GetUserInfo(); }
    RoleConfig& Role() { return *UserConfig::Instance().Role(); }

    engine::GameObject& Object(const std::string& selector) {
        engine::GameObject* object = Selector(selector).Find(scene->root());
        if (!object) throw std::runtime_error("no object " + selector);
        return *object;
    }
    bool Active(const std::string& selector) { return Object(selector).activeInHierarchy(); }
    size_t Count(const std::string& selector) { return Selector(selector).Count(scene->root()); }
    const std::string& TextOf(const std::string& selector) {
        return Object(selector).GetComponent<engine::Text>()->text;
    }
    float GaugeOf(const std::string& selector) { return Object(selector).GetComponent<engine::Scrollbar>()->size; }

    // Clicks a button as a player can: only one that is on screen. As the driver's tap, it waits for
    // the rest of the action that waited on the network date, and runs it.
    void Tap(const std::string& selector) {
        engine::GameObject& object = Object(selector);
        if (!object.activeInHierarchy()) throw std::runtime_error(selector + " is not on screen");
        object.GetComponent<engine::Button>()->Click();
        engine::MainThread::SettleAnswers();
    }

    // Starts playing, holding one copy of the first weapon, technique and spirit of the tables.
    void StartWithFirstItems() {
        Tap("StartPanel/start_Btn");
        scene->Tick(0);
        Profile().Equipment_UpdateAmount(JsonManager::Instance().EquipmentConfigs().front());
        Profile().Skill_UpdateAmount(JsonManager::Instance().SkillConfigs().front());
        Profile().Spirit_UpdateAmount(JsonManager::Instance().SpiritConfigs().front());
    }

    // Leaves the player nothing to spend: no gold, diamonds, pills, stones or refinings today, and a
    // single copy of each weapon and technique (none to spare for an upgrade).
    void HoldNothing() {
        UserInfo& info = Info();
        info.gold = 0;
        info.diamond = 0;
        info.sectconfig->refineamount = 0;
        Role().accumulation = 0;
        for (auto& pill : Profile().DanList()) pill->amount = 0;
        for (auto& stone : Profile().PropList()) stone->amount = 0;
        for (auto& item : Profile().EquipmentList()) item->amount = 1;
        for (auto& item : Profile().SkillList()) item->amount = 1;
    }

    // The record of a game table named `name` (a pill, a stone).
    template <class Row>
    static std::shared_ptr<Row> TableNamed(const std::vector<std::shared_ptr<Row>>& table, const std::string& name) {
        for (const auto& row : table)
            if (row->name == name) return row;
        throw std::logic_error("no " + name);
    }

    // Every floating message sent since the last call, in order.
    std::vector<std::string> Messages() { return PoolManager::Instance()->TakeSentTexts(); }

    // Makes the total attack exactly `attack`: nothing in use, no level, passive, soul, realm,
    // constitution or sect bonus, and the character's base attack set to it.
    void SetAttack(int32_t attack) {
        RoleConfig& role = Role();
        role.baseaggressivity = attack;
        role.temp = 0;
        role.passivegrade = 0;
        role.soulConfig.aggressivity = 0;
        role.stateConfig.aggressivity = 0;
        role.constitutionConfig.value = 0;
        Info().sectconfig->temp = 0;
        Info().equipmentconfig = nullptr;
        Info().skillconfig = nullptr;
        Info().magicconfig = nullptr;
        Info().spiritconfig = nullptr;
        ASSERT_EQ(Profile().Aggressivity(), attack);
    }

    // Seeds the random generator so that its next draw in [0, bound) is `roll`.
    static void NextRollIs(int32_t roll, int32_t bound = 10) { NextRollIn(roll, roll + 1, bound); }

    // Seeds the random generator so that its next draw in [0, bound) lies in [low, high).
    static void NextRollIn(int32_t low, int32_t high, int32_t bound) {
        for (uint64_t seed = 1;; ++seed) {
            engine::Random::Seed(seed);
            const int32_t roll = engine::Random::Range(0, bound);
            if (roll < low || roll >= high) continue;
            engine::Random::Seed(seed);
            return;
        }
    }
};
