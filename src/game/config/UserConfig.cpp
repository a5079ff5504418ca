#include "game/config/UserConfig.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>

#include "engine/Debug.h"
#include "engine/Guid.h"
#include "game/config/SaveFile.h"
#include "game/config/SaveFileError.h"
#include "game/manager/JsonManager.h"
#include "game/rules/DailyAllowance.h"
#include "game/tool/ConstValue.h"

namespace {

constexpr int64_t MILLISECONDS_PER_MINUTE = 60'000;

// The first row of a value table whose `type` is `type`, else an all-default row.
template <class Row, class Type>
Row FirstOfType(const std::vector<Row>& rows, Type type) {
    const auto found = std::find_if(rows.begin(), rows.end(), [type](const Row& row) { return row.type == type; });
    return found != rows.end() ? *found : Row{};
}

}  // namespace

UserConfig& UserConfig::Instance() {
    if (!instance) instance.reset(new UserConfig());
    return *instance;
}

void UserConfig::Reset() { instance.reset(); }

UserConfig::UserConfig() { Init(); }

void UserConfig::Init() {
    // Every table is loaded and checked now, with a save file or without: a broken one stops
    // the start here rather than at its first use in play.
    JsonManager::Instance();
    const std::filesystem::path path = SaveFile::Path();
    if (const int removed = SaveFile::RemoveLeftovers(path))
        engine::Debug::Log("已删除 " + std::to_string(removed) + " 个未完成的临时存档文件");
    std::error_code error;
    // Anything at the save's name, a dangling link too, is loaded or refused, never replaced.
    const bool saved = std::filesystem::exists(std::filesystem::symlink_status(path, error));
    if (error && error != std::errc::no_such_file_or_directory)
        throw SaveFileError(path, "无法读取（" + error.message() + "）");
    if (saved)
        LoadSaveFile();
    else
        NewGame();
}

void UserConfig::LoadSaveFile() {
    userinfo = SaveFile::Load(SaveFile::Path());
    fromSaveFile = true;
    backupPending = true;
    userinfo->RelinkInUseItems();

    const engine::DateTime last = SaveFile::LoginTimeOf(*userinfo).value();
    const engine::DateTime now = ConstValue::GetNetDateTime();
    // Integer division truncates toward zero; a clock that went back gives a negative count.
    userinfo->offline_minutes = (now.ticks() - last.ticks()) / MILLISECONDS_PER_MINUTE;
    if (last.ToShortDateString() != now.ToShortDateString()) {
        userinfo->sectconfig->refineamount = DailyAllowance::REFINES;
        userinfo->ad_amount = DailyAllowance::ADVERTS;
    }
    userinfo->login_time = now.ToString();
}

void UserConfig::NewGame() {
    const JsonManager& tables = JsonManager::Instance();
    auto info = std::make_shared<UserInfo>();
    info->userid = engine::Guid::NewGuid();
    info->gold = 0;
    info->diamond = 0;
    info->ad_amount = DailyAllowance::ADVERTS;
    info->login_time = ConstValue::GetNetDateTime().ToString();

    // The sect is a copy (sharing the table's cave); artefacts, shops, challenges and the
    // character are the tables' own records.
    info->sectconfig = std::make_shared<SectConfig>(*tables.GetSectConfig());
    info->sectconfig->refineamount = DailyAllowance::REFINES;
    info->magic_List = tables.MagicConfigs();
    info->shop_List = tables.ShopConfigs();

    info->all_challenge_List = tables.ChallengeConfigs();
    const auto onShow =
        static_cast<std::ptrdiff_t>(std::min(ChallengeConfig::ON_SHOW, info->all_challenge_List.size()));
    info->challenge_List.assign(info->all_challenge_List.begin(), info->all_challenge_List.begin() + onShow);
    if (!info->challenge_List.empty()) info->challenge_List.front()->isunlock = true;
    info->all_challenge_List.erase(info->all_challenge_List.begin(), info->all_challenge_List.begin() + onShow);

    info->roleconfig = tables.GetRoleConfig();
    info->roleconfig->stateConfig = FirstOfType(tables.StateConfigs(), StateType::无);
    info->roleconfig->soulConfig = FirstOfType(tables.SoulConfigs(), SoulType::无);
    info->roleconfig->constitutionConfig = FirstOfType(tables.ConstitutionConfigs(), ConstitutionType::普通);
    userinfo = std::move(info);
}

void UserConfig::KeepBackupOnce() {
    if (!backupPending) return;
    backupPending = false;
    try {
        if (SaveFile::KeepBackup(SaveFile::Path()))
            engine::Debug::Log("存档备份为 " + SaveFile::BackupPath(SaveFile::Path(), 1).string());
    } catch (const std::exception& error) {
        engine::Debug::LogWarning(std::string("存档备份失败：") + error.what());
    }
}

void UserConfig::Save() {
    KeepBackupOnce();
    try {
        SaveFile::Write(SaveFile::Path(), *userinfo);
        engine::Debug::Log("存档成功");
        lastSaveFailure.reset();
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("存档失败：") + error.what());
        lastSaveFailure = error.what();
    }
}
