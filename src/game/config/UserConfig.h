#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/config/MapConfig.h"
#include "game/config/UserInfo.h"

// The player profile: the one object that owns the player's state (UserInfo), builds a new game
// or reads the save file, saves it, and carries out every game action that changes it.
class UserConfig {
public:
    // The profile; the first access builds it (a new game, or the save file) and may throw
    // SaveFileError when the save file cannot be used, TableError when a game table cannot.
    static UserConfig& Instance();
    // Drops the profile so that the next Instance() builds it anew (the boot and tests use it).
    static void Reset();

    UserConfig(const UserConfig&) = delete;
    UserConfig& operator=(const UserConfig&) = delete;

    // Read-only views of the state; each is the field itself.
    const std::optional<std::string>& ID() const { return userinfo->userid; }
    int32_t ADAmount() const { return userinfo->ad_amount; }
    const std::optional<std::string>& SigninTime() const { return userinfo->signin_time; }
    const std::optional<std::string>& LoginTime() const { return userinfo->login_time; }
    const std::shared_ptr<RoleConfig>& Role() const { return userinfo->roleconfig; }
    int64_t Gold() const { return userinfo->gold; }
    int64_t Diamond() const { return userinfo->diamond; }
    int32_t Endless_Index() const { return userinfo->endless_index; }
    const std::shared_ptr<EquipmentConfig>& GetEquipmentConfig() const { return userinfo->equipmentconfig; }
    const std::shared_ptr<SkillConfig>& GetSkillConfig() const { return userinfo->skillconfig; }
    const std::shared_ptr<MagicConfig>& GetMagicConfig() const { return userinfo->magicconfig; }
    const std::shared_ptr<SectConfig>& GetSectConfig() const { return userinfo->sectconfig; }
    std::vector<std::shared_ptr<EquipmentConfig>>& EquipmentList() { return userinfo->equipment_list; }
    std::vector<std::shared_ptr<SkillConfig>>& SkillList() { return userinfo->skill_List; }
    std::vector<std::shared_ptr<MagicConfig>>& MagicList() { return userinfo->magic_List; }
    std::vector<std::shared_ptr<SpiritConfig>>& SpiritList() { return userinfo->spirit_List; }
    std::vector<std::shared_ptr<PropConfig>>& PropList() { return userinfo->prop_list; }
    std::vector<std::shared_ptr<ChallengeConfig>>& ChallengeList() { return userinfo->challenge_List; }
    std::vector<std::shared_ptr<ShopConfig>>& ShopList() { return userinfo->shop_List; }
    std::vector<std::shared_ptr<DanConfig>>& DanList() { return userinfo->dan_List; }
    // Whether this start read a save file (a returning player) rather than building a new game.
    bool FromSaveFile() const { return fromSaveFile; }
    // The whole record, for the fields without a view of their own.
    UserInfo& GetUserInfo() { return *userinfo; }

    // Hands the four item lists to the bag's four lists (weapons, techniques, props, pills, in
    // that order) and the spirits to the spirit list; the scene start calls it once, after the
    // profile is up.
    void InitBag();

    // Writes the save file. A failure is logged ("存档失败") and changes nothing, neither the
    // state in memory nor the file on disk; success logs "存档成功". The first save of a start
    // from a save file first keeps that file as a backup (SaveFile::KeepBackup).
    void Save();
    // Why the latest Save failed, or nothing when it succeeded (or none ran yet). The window
    // front end reads it after the final save at close.
    const std::optional<std::string>& LastSaveFailure() const { return lastSaveFailure; }

    // Currency and experience (UserConfig_Currency.cpp). Each refreshes the currency bar; the
    // rewards announce themselves as floating messages.
    void Gold_UpdateMsg(int32_t amount);
    void GoldUpdate(int64_t amount);
    void Gold_Update();
    void Diamond_Update(int32_t amount);
    void Role_AddEp(int32_t epamount);
    void Role_AddEpMsg(int32_t epamount);
    // The total attack: the items in use and the character, raised by the sect's percentage in
    // single precision.
    int32_t Aggressivity() const;

    // Pills (UserConfig_Dan.cpp).
    // The first stack in the pill list named exactly `name`, or null when there is none.
    std::shared_ptr<DanConfig> Dan_Find(const std::string& name) const;

    // Spirits (UserConfig_Spirit.cpp); the spirit list follows each change.
    // The diamond price of a spirit bought on the spirit list.
    static constexpr int32_t SPIRIT_PRICE = 100;
    // Deploys the spirit; the one deployed before, if any, is withdrawn.
    void Spirit_Equip(const std::shared_ptr<SpiritConfig>& spiritConfig);
    // A spirit won: a new spirit copied from the table record, its aptitude rolled, announced.
    void Spirit_UpdateAmount(const std::shared_ptr<SpiritConfig>& spirit);
    // A spirit bought: SPIRIT_PRICE diamonds for a copy of a random table record, aptitude as in
    // the table. The caller checks the balance and the room; an empty table changes nothing.
    void Spirit_Buy();

    // Challenges, sign-in and advert reward (UserConfig_Challenge.cpp).
    // Pays a won boss and moves the ladder on: the next reserve boss joins the end of the list,
    // the new first is unlocked, and the challenge panel follows.
    void ChallengeSuccess(std::shared_ptr<ChallengeConfig> challengeConfig);
    // Shows the map battle in place of the tower and starts it on the map.
    void ChallengeMap(const MapConfig& mapConfig);
    // The daily sign-in: the date, then diamonds and experience announced and gold silently,
    // each the character's level times a random amount.
    void Signin();
    // A rewarded advert watched to its end: diamonds, and one advert fewer left today, redrawn on
    // the other panel.
    void AD_Finish();

    // Items (UserConfig_Items.cpp). None checks its preconditions; the calling panel does. Each
    // keeps the bag's lists and the item detail panels in step, when the scene has them.
    // An upgrade from a spare copy: one level (proficiency) up, one copy fewer.
    void Equipment_UpGrade(const std::shared_ptr<EquipmentConfig>& equipment);
    void Skill_UpGrade(const std::shared_ptr<SkillConfig>& skillConfig);
    // Puts the item to use in place of the one in use, if any; both entries are redrawn.
    void Equipment_Equip(const std::shared_ptr<EquipmentConfig>& equipment);
    void Skill_Equip(const std::shared_ptr<SkillConfig>& skillConfig);
    // An item won from its table record: one more copy of the owned record with the same id, else
    // a new copy of the table record at the end of the list; "<name>+1" either way.
    void Equipment_UpdateAmount(const std::shared_ptr<EquipmentConfig>& equipment);
    void Skill_UpdateAmount(const std::shared_ptr<SkillConfig>& skillConfig);
    // Adds `amount` props of the table record's kind, to the owned record with its id or to a new
    // copy at the end of the list; silent.
    void Prop_UpdateAmount(const std::shared_ptr<PropConfig>& propConfig, int32_t amount);
    // Props and pills bought (the sect shop, refining): `amount` more on the owned record with the
    // table record's name, or a new copy holding exactly `amount` at the end of its list; silent.
    void Prop_Buy(const std::shared_ptr<PropConfig>& propConfig, int32_t amount);
    void Dan_Buy(const std::shared_ptr<DanConfig>& danConfig, int32_t amount);
    // Takes `amount` from an owned prop or pill (the caller checks that it holds that many): its
    // entry is redrawn, or, once none is left, the record leaves its list and its entry the bag.
    // The record is held by value, so a caller may pass an element of the very list it leaves.
    void Prop_Use(std::shared_ptr<PropConfig> prop, int32_t amount);
    void Dan_Use(std::shared_ptr<DanConfig> dan, int32_t amount);
    // The first owned prop named exactly `name`, or null: stones are found by name.
    std::shared_ptr<PropConfig> Prop_Find(const std::string& name) const;

    // The sect and its artefacts (UserConfig_Sect.cpp). The calling panel checks first (gold and
    // level for the level-ups, a stone held for the wash, not already in use for the equip) and
    // redraws itself afterwards.
    // Pays the sect's price and raises the sect one level.
    void Sect_UpGrade();
    // Pays the artefact's price and raises it one level.
    void Magic_UpGrade(const std::shared_ptr<MagicConfig>& magicConfig);
    // Spends one re-roll stone, redrawing or removing its bag entry, and re-draws the growth.
    void Magic_Wash(const std::shared_ptr<MagicConfig>& magic);
    // Makes the artefact the one in use; the one in use until now loses its mark.
    void Magic_Equip(const std::shared_ptr<MagicConfig>& magicConfig);

private:
    UserConfig();
    // Loads the tables, then reads the save file, or builds a new game when there is none.
    void Init();
    void LoadSaveFile();
    void NewGame();

    // Before the first save of a start from a save file: the file as loaded becomes a backup.
    void KeepBackupOnce();

    static inline std::unique_ptr<UserConfig> instance;
    std::shared_ptr<UserInfo> userinfo;
    bool fromSaveFile = false;
    // Whether this start read a save file whose backup is still to be kept.
    bool backupPending = false;
    std::optional<std::string> lastSaveFailure;
};
