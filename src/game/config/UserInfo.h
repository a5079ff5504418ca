#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/config/ChallengeConfig.h"
#include "game/config/DanConfig.h"
#include "game/config/EquipmentConfig.h"
#include "game/config/MagicConfig.h"
#include "game/config/PropConfig.h"
#include "game/config/RoleConfig.h"
#include "game/config/SectConfig.h"
#include "game/config/ShopConfig.h"
#include "game/config/SkillConfig.h"
#include "game/config/SpiritConfig.h"

// All of the player's state (reference record), held by the profile and written whole as the
// save file. The four in-use fields name an element of their list, or nothing.
class UserInfo {
public:
    std::optional<std::string> userid;
    int64_t gold = 0;
    int64_t diamond = 0;
    // Rewarded adverts left today.
    int32_t ad_amount = 0;
    // Minutes from the previous start to this one; cleared when the offline reward is claimed.
    int64_t offline_minutes = 0;
    // Short date of the last daily sign-in; null before the first.
    std::optional<std::string> signin_time;
    // Full date and time of the latest start.
    std::optional<std::string> login_time;
    // The endless-tower floor to fight next, from 0.
    int32_t endless_index = 0;
    std::shared_ptr<RoleConfig> roleconfig;
    std::shared_ptr<SectConfig> sectconfig;
    // The worn weapon, the technique, artefact and spirit in use: elements of the lists below.
    std::shared_ptr<EquipmentConfig> equipmentconfig;
    std::shared_ptr<SkillConfig> skillconfig;
    std::shared_ptr<MagicConfig> magicconfig;
    std::shared_ptr<SpiritConfig> spiritconfig;
    std::vector<std::shared_ptr<EquipmentConfig>> equipment_list;
    std::vector<std::shared_ptr<SkillConfig>> skill_List;
    // Every artefact of the game, owned or still locked.
    std::vector<std::shared_ptr<MagicConfig>> magic_List;
    std::vector<std::shared_ptr<SpiritConfig>> spirit_List;
    std::vector<std::shared_ptr<PropConfig>> prop_list;
    // The boss challenges on show (the first alone unlocked), and those still in reserve.
    std::vector<std::shared_ptr<ChallengeConfig>> challenge_List;
    std::vector<std::shared_ptr<ChallengeConfig>> all_challenge_List;
    std::vector<std::shared_ptr<ShopConfig>> shop_List;
    std::vector<std::shared_ptr<DanConfig>> dan_List;

    UserInfo() = default;
    UserInfo(const UserInfo&) = delete;
    UserInfo& operator=(const UserInfo&) = delete;

    // After reading a save file, where each in-use field is a copy of its own: points each at
    // the first element of its list whose in-use flag is set. A field whose list has no flagged
    // element keeps what the file held.
    void RelinkInUseItems();

    template <class Visit, class Self>
    static void Fields(Visit& visit, Self& self) {
        visit("userid", self.userid);
        visit("gold", self.gold);
        visit("diamond", self.diamond);
        visit("ad_amount", self.ad_amount);
        visit("offline_minutes", self.offline_minutes);
        visit("signin_time", self.signin_time);
        visit("login_time", self.login_time);
        visit("endless_index", self.endless_index);
        visit("roleconfig", self.roleconfig);
        visit("sectconfig", self.sectconfig);
        visit("equipmentconfig", self.equipmentconfig);
        visit("skillconfig", self.skillconfig);
        visit("magicconfig", self.magicconfig);
        visit("spiritconfig", self.spiritconfig);
        visit("equipment_list", self.equipment_list);
        visit("skill_List", self.skill_List);
        visit("magic_List", self.magic_List);
        visit("spirit_List", self.spirit_List);
        visit("prop_list", self.prop_list);
        visit("challenge_List", self.challenge_List);
        visit("all_challenge_List", self.all_challenge_List);
        visit("shop_List", self.shop_List);
        visit("dan_List", self.dan_List);
    }
};
