/*
 * Checks the gates that open parts of the game to a character. A gate asks for a realm and a
 * level, answers for each separately, and opens only when both are reached. The cases put a
 * character at or just short of a gate's demands, and a last test keeps the gates in rising order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "game/config/RoleConfig.h"
#include "game/config/StateType.h"
#include "game/rules/Gate.h"
#include "game/rules/Gates.h"
#include "support/CaseName.h"

namespace {

// Sets the two fields the cases vary and leaves the rest of the role at its defaults.
RoleConfig Role(StateType realm, int32_t grade) {
    RoleConfig role;
    role.stateConfig.type = realm;
    role.grade = grade;
    return role;
}

struct GateCase {
    std::string name;
    Gate gate;
    StateType realm;
    int32_t grade;
    // The expected answer of each half; whether the gate opens is derived from the two.
    bool realmReached, gradeReached;
    friend void PrintTo(const GateCase& c, std::ostream* out) { *out << c.name; }
};

class GateTest : public testing::TestWithParam<GateCase> {};

TEST_P(GateTest, OpensOnlyToTheRealmAndTheLevelTogether) {
    const GateCase& c = GetParam();
    const RoleConfig role = Role(c.realm, c.grade);
    EXPECT_EQ(c.gate.RealmReached(role), c.realmReached);
    EXPECT_EQ(c.gate.GradeReached(role), c.gradeReached);
    EXPECT_EQ(c.gate.OpenTo(role), c.realmReached && c.gradeReached);
}

// Neither half makes up for the other: level 300 does not open the spirit maps to a realm too low,
// nor does a high realm at level 149. The sect opens even to 无, so it asks for no realm beyond
// that.
INSTANTIATE_TEST_SUITE_P(
    Gates, GateTest,
    testing::Values(GateCase{"SectAtItsLevel", Gates::SECT, StateType::无, 10, true, true},
                    GateCase{"SectOneLevelShort", Gates::SECT, StateType::练气初期, 9, true, false},
                    GateCase{"TowerAtFifty", Gates::TOWER, StateType::练气初期, 50, true, true},
                    GateCase{"BossesOneLevelShort", Gates::BOSSES, StateType::渡劫巅峰, 99, true, false},
                    GateCase{"BossesAtAHundred", Gates::BOSSES, StateType::练气初期, 100, true, true},
                    GateCase{"SpiritMapsAtBoth", Gates::SPIRIT_MAPS, StateType::化神初期, 150, true, true},
                    GateCase{"SpiritMapsARealmShort", Gates::SPIRIT_MAPS, StateType::元婴后期, 300, false, true},
                    GateCase{"SpiritMapsALevelShort", Gates::SPIRIT_MAPS, StateType::渡劫巅峰, 149, true, false},
                    GateCase{"FairylandMapsAtBoth", Gates::FAIRYLAND_MAPS, StateType::大乘初期, 200, true, true},
                    GateCase{"FairylandMapsShortOfBoth", Gates::FAIRYLAND_MAPS, StateType::化神初期, 199, false,
                             false}),
    CaseName{});

// The home card names the first gate not yet open: that is only the next one a character meets
// when no gate asks for less than the one before it.
TEST(GatesOrder, NoGateAsksForLessThanTheOneBeforeIt) {
    const Gate order[] = {Gates::SECT, Gates::TOWER, Gates::BOSSES, Gates::SPIRIT_MAPS, Gates::FAIRYLAND_MAPS};
    for (size_t i = 1; i < std::size(order); ++i) {
        // Equal demands are allowed. The realms compare by their enumerators' values, so
        // reordering StateType can break this.
        EXPECT_GE(order[i].grade, order[i - 1].grade) << "gate " << i;
        EXPECT_GE(order[i].realm, order[i - 1].realm) << "gate " << i;
    }
}

}  // namespace
