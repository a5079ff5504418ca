#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/config/ConstitutionConfig.h"
#include "game/config/NamedRecord.h"
#include "game/config/NotAssignable.h"
#include "game/config/SoulConfig.h"
#include "game/config/StateConfig.h"

// The player's character (reference record): the character table's record becomes the
// character of a new game; levels, cultivation, realm, soul and constitution make its attack.
class RoleConfig : public NamedRecord {
public:
    int32_t aggressivity = 0;
    int32_t grade = 0;
    // Experience gathered towards the next level, and what the next level needs.
    int64_t nowep = 0;
    int64_t ep = 0;
    // Attack per level above 1, and per passive level.
    int32_t temp = 0;
    int32_t passivetemp = 0;
    // Cultivation points, spent on realm breakthroughs.
    int64_t accumulation = 0;
    int32_t passivegrade = 0;
    int32_t maxpassivegrade = 0;
    // Gold price of the next passive level.
    int32_t passivegold = 0;
    int32_t maxgrade = 0;
    int32_t diamond = 0;
    // Attack at level 1.
    int32_t baseaggressivity = 0;
    StateConfig stateConfig;
    SoulConfig soulConfig;
    ConstitutionConfig constitutionConfig;
    std::optional<std::string> pra_datetime;
    bool ispractice = false;

    [[no_unique_address]] NotAssignable notAssignable;

    void AddCul(int64_t amount);
    // Experience and level-ups; nothing at the level cap.
    void AddEp(int64_t amount);
    void Constitution(ConstitutionConfig constitutionConfig);
    void Soul(SoulConfig soulConfig);
    // One passive level up; the next costs p·p + 100 gold, p the passive level before.
    void UpPassive();
    // The character's own attack: levels, passive, soul and realm, raised by the constitution's
    // percentage in single precision.
    int32_t GetAggressivity() const;

    template <class Visit, class Self>
    static void Fields(Visit& visit, Self& self) {
        NamedRecord::Fields(visit, self);
        visit("aggressivity", self.aggressivity);
        visit("grade", self.grade);
        visit("nowep", self.nowep);
        visit("ep", self.ep);
        visit("temp", self.temp);
        visit("passivetemp", self.passivetemp);
        visit("accumulation", self.accumulation);
        visit("passivegrade", self.passivegrade);
        visit("maxpassivegrade", self.maxpassivegrade);
        visit("passivegold", self.passivegold);
        visit("maxgrade", self.maxgrade);
        visit("diamond", self.diamond);
        visit("baseaggressivity", self.baseaggressivity);
        visit("stateConfig", self.stateConfig);
        visit("soulConfig", self.soulConfig);
        visit("constitutionConfig", self.constitutionConfig);
        visit("pra_datetime", self.pra_datetime);
        visit("ispractice", self.ispractice);
    }
};
