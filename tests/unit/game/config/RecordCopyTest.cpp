/*
 * Checks what copies of game records keep, reset and share. A record's copy constructor clears its
 * own in-use flags and may share the records it refers to, as a sect does its cave, while
 * DetachedCopy::Of keeps the flags and shares no record. Visitors passed to the static Fields of a
 * record fill it, clear its flags or gather addresses, and the results are compared as JsonWriter
 * text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/config/CaveConfig.h"
#include "game/config/ChallengeConfig.h"
#include "game/config/DanConfig.h"
#include "game/config/DetachedCopy.h"
#include "game/config/EquipmentConfig.h"
#include "game/config/EquipmentProbability.h"
#include "game/config/InUseFlag.h"
#include "game/config/JsonWriter.h"
#include "game/config/MapConfig.h"
#include "game/config/PropConfig.h"
#include "game/config/RoleConfig.h"
#include "game/config/SectConfig.h"
#include "game/config/ShopConfig.h"
#include "game/config/SkillConfig.h"
#include "game/config/SkillProbability.h"
#include "game/config/SpiritConfig.h"
#include "game/config/SpiritProbability.h"
#include "game/config/UserInfo.h"

namespace {

// Gives every field of a record, nested records and lists included, a value of its own that no
// default equals, through the record's field list; in-use flags are set.
class EveryFieldSet {
public:
    template <class T>
    void operator()(std::string_view, T& field) {
        Set(field);
    }

    template <class T>
    void Set(T& value) {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, InUseFlag>) {
            value = true;
        } else if constexpr (std::is_same_v<T, int32_t>) {
            // The counter runs on through nested records and lists, so no two int32_t fields get
            // the same number and a copy that swaps two of them is noticed.
            value = ++next_;
        } else if constexpr (std::is_same_v<T, int64_t>) {
            // Beyond 32 bits, so a copy that narrows the value changes it.
            value = 5'000'000'000LL + ++next_;
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            value = "text " + std::to_string(++next_);
        } else if constexpr (std::is_enum_v<T>) {
            // Gives 1 to 5 and never 0: a counter of 7 gives 7 % 5 + 1 = 3. Enumeration fields can
            // therefore repeat a value.
            value = static_cast<T>(++next_ % 5 + 1);
        } else if constexpr (IsSharedPtr<T>::value) {
            // A new record replaces the one referred to, so filling never writes into a record
            // that something else shares.
            value = std::make_shared<typename T::element_type>();
            Set(*value);
        } else if constexpr (IsVector<T>::value) {
            value.resize(2);
            for (auto& item : value) Set(item);
        } else {
            T::Fields(*this, value);
        }
    }

private:
    int32_t next_ = 0;
};

// Clears the in-use flags of a record's own fields: what a copy of a record in use must hold.
struct InUseCleared {
    // Does not descend: flags inside nested or referred records stay set.
    template <class T>
    void operator()(std::string_view, T& field) {
        if constexpr (std::is_same_v<T, InUseFlag>) field = false;
    }
};

// The address of every record a record refers to, nested ones included.
class ReferredRecords {
public:
    template <class T>
    void operator()(std::string_view, const T& field) {
        Add(field);
    }

    // Addresses already seen are walked again, so the records must not refer to each other in a
    // circle, or this would not end. Plain values fall through all branches and add nothing.
    template <class T>
    void Add(const T& value) {
        if constexpr (IsSharedPtr<T>::value) {
            if (!value) return;
            addresses.insert(value.get());
            Add(*value);
        } else if constexpr (IsVector<T>::value) {
            for (const auto& item : value) Add(item);
        } else if constexpr (JsonRecord<T>) {
            T::Fields(*this, value);
        }
    }

    // A record referred to twice counts once, and the set's order is what set_intersection needs.
    std::set<const void*> addresses;
};

template <class T>
class EveryRecordCopy : public testing::Test {};

using CopiedRecords =
    testing::Types<EquipmentConfig, SkillConfig, SpiritConfig, DanConfig, PropConfig, SectConfig, CaveConfig,
                   ChallengeConfig, RoleConfig, ShopConfig, MapConfig, EnemyConfig, StateConfig, SoulConfig,
                   ConstitutionConfig, EquipmentProbability, SkillProbability, SpiritProbability>;
// The typed test below runs once for each type in CopiedRecords; a new record type is covered only
// when it is added there.
TYPED_TEST_SUITE(EveryRecordCopy, CopiedRecords);

}  // namespace

TYPED_TEST(EveryRecordCopy, HoldsEveryFieldOfItsSourceButTheInUseFlag) {
    TypeParam source;
    EveryFieldSet filler;
    filler.Set(source);
    const nlohmann::json filled = nlohmann::json::parse(JsonWriter::Write(source));
    const nlohmann::json defaults = nlohmann::json::parse(JsonWriter::Write(TypeParam{}));
    // Guards the test itself: if a filled field equalled its default, a copy that forgot the field
    // would still match.
    for (const auto& [key, value] : filled.items()) EXPECT_NE(value, defaults[key]) << "the fixture misses " << key;

    const TypeParam copy(source);
    // The source is cleared only after the copy was made with the flags set. Clearing it earlier
    // would let a copy constructor that keeps the flags pass.
    InUseCleared clear;
    TypeParam::Fields(clear, source);
    EXPECT_EQ(JsonWriter::Write(copy), JsonWriter::Write(source));
}

TEST(RecordCopyTest, ACopiedWornWeaponIsNotWornAndKeepsEveryOtherField) {
    EquipmentConfig worn{{"equip_03", "寒霜剑", "白霜"}, 4, 3, 68, 2, 5, 12, 9, 14, 68, 900, EquipmentQuality::优秀};
    worn.isequip = true;
    const EquipmentConfig copy(worn);
    EXPECT_FALSE(copy.isequip);
    EXPECT_TRUE(worn.isequip);
    worn.isequip = false;
    EXPECT_EQ(JsonWriter::Write(copy), JsonWriter::Write(worn));
}

TEST(RecordCopyTest, CopiedTechniquesAndSpiritsAreNotInUseAndKeepEveryOtherField) {
    SkillConfig skill{{"skill_01", "引气诀", ""}, 30, 3, 5, 2, 5, 30, 150, SkillType::二阶, SkillQuality::三星};
    skill.isepuipment = true;
    const SkillConfig skillCopy(skill);
    EXPECT_FALSE(skillCopy.isepuipment);
    skill.isepuipment = false;
    EXPECT_EQ(JsonWriter::Write(skillCopy), JsonWriter::Write(skill));

    SpiritConfig spirit("spirit_02", "赤尾狐", "", 7, 24, 10, 500, 4, 2, 5, 85, 24, 200, SpiritType::D);
    spirit.isequip = true;
    const SpiritConfig spiritCopy(spirit);
    EXPECT_FALSE(spiritCopy.isequip);
    EXPECT_EQ(spiritCopy.sellgold, 200);
    spirit.isequip = false;
    EXPECT_EQ(JsonWriter::Write(spiritCopy), JsonWriter::Write(spirit));
}

TEST(RecordCopyTest, ACopiedStackIsIndependent) {
    const DanConfig table{{{"dan_01", "筑基丹", "突破"}, 0, 500, 1}};
    DanConfig owned(table);
    owned.amount = 5;
    EXPECT_EQ(table.amount, 0);
    EXPECT_EQ(owned.name, "筑基丹");
    EXPECT_EQ(owned.gold, 500);

    const PropConfig stone{{{"prop_01", "强化石", ""}, 3, 2000, 2}};
    // make_shared runs the copy constructor here. No flag is cleared first, so both texts must
    // match as they stand.
    const auto stoneCopy = std::make_shared<PropConfig>(stone);
    EXPECT_EQ(JsonWriter::Write(*stoneCopy), JsonWriter::Write(stone));
}

TEST(RecordCopyTest, ACopiedSectSharesItsCave) {
    auto cave = std::make_shared<CaveConfig>(CaveConfig{1, 100, 300, 80, 150});
    const SectConfig table{"太玄宗", 1, 1, 100, 50, 2, 100, "", cave};
    SectConfig copy(table);
    ASSERT_EQ(copy.cave, table.cave);
    // The cave is reached through a shared pointer, so opening it through the copy raises the
    // table's cave from grade 1 to 2. The sect's own grade is a plain value, and UpGrade on the
    // copy leaves the table at 1.
    copy.cave->Open();
    EXPECT_EQ(table.cave->grade, 2);
    copy.UpGrade();
    EXPECT_EQ(table.grade, 1);
}

TEST(RecordCopyTest, ValueRecordsAreCopiedOnAssignment) {
    MapConfig table{"map_01", "青石村后山", 1, 5, 8, 2, 4, 8, 14, MapType::人界, {"野兔精"}};
    MapConfig fought = table;
    // The list is copied with its record, so the table keeps its single name while this one has
    // two.
    fought.enemynames.push_back("灰毛狼");
    fought.minhp = 1;
    EXPECT_EQ(table.enemynames.size(), 1u);
    EXPECT_EQ(table.minhp, 8);
}

TEST(DetachedCopyTest, AWholeProfileKeepsEveryFieldAndInUseFlagAndSharesNoRecord) {
    UserInfo source;
    EveryFieldSet filler;
    filler.Set(source);
    const std::shared_ptr<UserInfo> copy = DetachedCopy::Of(source);
    // Unlike the copy constructor tests, nothing is cleared before comparing: the flags must still
    // be set in the copy.
    EXPECT_EQ(JsonWriter::Write(*copy), JsonWriter::Write(source));

    ReferredRecords sourceRecords, copyRecords;
    sourceRecords.Add(source);
    copyRecords.Add(*copy);
    // Equal counts show that the copy has a record for each one in the source; without this, a
    // copy with references missing could also give an empty intersection.
    EXPECT_EQ(copyRecords.addresses.size(), sourceRecords.addresses.size());
    std::vector<const void*> shared;
    std::ranges::set_intersection(sourceRecords.addresses, copyRecords.addresses, std::back_inserter(shared));
    EXPECT_TRUE(shared.empty()) << shared.size() << " records are the source's own";
}
