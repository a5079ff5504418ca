#include "game/config/SaveFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cerrno>
#include <ctime>
#include <set>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Debug.h"
#include "engine/FileSteps.h"
#include "engine/RegularFile.h"
#include "engine/TextExcerpt.h"
#include "game/config/JsonReader.h"
#include "game/config/JsonWriter.h"
#include "game/config/SaveFileError.h"
#include "game/tool/ConstValue.h"

namespace fs = std::filesystem;

namespace {

// Files that Load found unusable: nothing is written over them in this process.
std::set<fs::path>& RefusedFiles() {
    static std::set<fs::path> refused;
    return refused;
}

// Gives different spellings of one path the same key: /data/x/../one.txt and /data/one.txt both
// become /data/one.txt. Only the text is normalised, so links are not resolved.
fs::path Key(const fs::path& file) { return fs::absolute(file).lexically_normal(); }

// The bytes of a regular file at `file`; a link, even to a good save, is not followed.
std::string ReadBytes(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    if (!fs::exists(status)) throw SaveFileError(file, "无法读取（文件不存在）");
    if (fs::is_symlink(status)) throw SaveFileError(file, "无法读取（是符号链接，不是普通文件）");
    if (!fs::is_regular_file(status)) throw SaveFileError(file, "无法读取（不是普通文件）");
    try {
        return engine::RegularFile::Read(file);
    } catch (const std::runtime_error& failure) {
        throw SaveFileError(file, std::string("无法读取（") + failure.what() + "）");
    }
}

// The scrambled text without the line breaks and blanks an editor may add after it. The
// scrambled form of the game's JSON ends in '}' scrambled, never in ASCII whitespace.
std::string_view WithoutTrailingWhitespace(std::string_view bytes) {
    const size_t end = bytes.find_last_not_of(" \t\r\n");
    // Input that is empty or all whitespace gives an empty view; otherwise `end` is the last kept
    // index, hence the + 1.
    return end == std::string_view::npos ? std::string_view() : bytes.substr(0, end + 1);
}

std::string Unscramble(const fs::path& file, std::string_view bytes) {
    try {
        return ConstValue::XorEncryptDecrypt(WithoutTrailingWhitespace(bytes), ConstValue::JSON_KEY);
    } catch (const std::exception& error) {
        throw SaveFileError(file, std::string("无法解扰（") + error.what() + "）");
    }
}

// The profile in plain JSON `text`, checked to be one the game can start from; with `remarks`,
// the keys that every save of the game holds and this text lacks, and those it holds that the
// game does not read.
std::shared_ptr<UserInfo> ParseProfile(const fs::path& file, std::string_view text,
                                       JsonReader::Remarks* remarks = nullptr) {
    auto info = std::make_shared<UserInfo>();
    try {
        JsonReader::ParseInto(text, file.filename().string(), *info, remarks);
    } catch (const std::exception& error) {
        throw SaveFileError(file, std::string("无法解析（") + error.what() + "）");
    }
    if (!info->roleconfig) throw SaveFileError(file, "缺少角色 roleconfig");
    if (!info->sectconfig || !info->sectconfig->cave) throw SaveFileError(file, "缺少宗门 sectconfig 或其洞府 cave");
    if (!SaveFile::LoginTimeOf(*info))
        throw SaveFileError(file, "登录时间 login_time 无法解析（" +
                                      engine::TextExcerpt::Of(info->login_time.value_or("null"), 40) + "）");
    return info;
}

// Each remark of a loaded save, once a key, as a warning naming the file; a save holds a few
// dozen keys, so a file with thousands of odd ones is summed up after the first of each kind.
void WarnOfRemarks(const fs::path& file, const JsonReader::Remarks& remarks) {
    constexpr size_t kMostWarned = 20;
    const auto warn = [&](const std::vector<std::string>& keys, const std::string& what, const std::string& outcome) {
        for (size_t i = 0; i < std::min(keys.size(), kMostWarned); ++i)
            engine::Debug::LogWarning("存档文件 " + file.string() + " " + what + " " +
                                      engine::TextExcerpt::Of(keys[i], 80) + "，" + outcome);
        if (keys.size() > kMostWarned)
            engine::Debug::LogWarning("存档文件 " + file.string() + " 另有 " +
                                      std::to_string(keys.size() - kMostWarned) + " 处" + what + "，" + outcome);
    };
    warn(remarks.absent, "缺少字段", "按默认值载入");
    warn(remarks.unknown, "含有游戏不认识的字段", "下次存档时不再保存");
    warn(remarks.duplicated, "重复了字段", "按最后一个载入");
}

// Whether `file` was last changed on today's local date.
bool ChangedToday(const fs::path& file) {
    struct stat info {};
    // With no such file, as before the first backup, the answer is false and KeepBackup goes on.
    if (::lstat(file.c_str(), &info) != 0) return false;
    const std::time_t now = std::time(nullptr);
    std::tm changed{}, today{};
    ::localtime_r(&info.st_mtime, &changed);
    ::localtime_r(&now, &today);
    // The day of the year repeats, so the year is compared too: 1 January of two years has the
    // same tm_yday.
    return changed.tm_year == today.tm_year && changed.tm_yday == today.tm_yday;
}

// "20261222-180801" for the local time now.
std::string Stamp() {
    const engine::DateTime now = engine::DateTime::Now();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", now.year(), now.month(), now.day(), now.hour(),
                  now.minute(), now.second());
    return text;
}

}  // namespace

fs::path SaveFile::Path() { return engine::Application::persistentDataPath() / "one.txt"; }

std::shared_ptr<UserInfo> SaveFile::Load(const fs::path& file) {
    try {
        JsonReader::Remarks remarks;
        std::shared_ptr<UserInfo> info = ParseProfile(file, Unscramble(file, ReadBytes(file)), &remarks);
        WarnOfRemarks(file, remarks);
        return info;
    } catch (const SaveFileError&) {
        RefusedFiles().insert(Key(file));
        throw;
    }
}

std::shared_ptr<UserInfo> SaveFile::FromBytes(std::string_view bytes, const fs::path& source) {
    // Works on bytes alone: a failure here does not mark `source` as refused, and absent keys are
    // not reported.
    return ParseProfile(source, Unscramble(source, bytes));
}

void SaveFile::Write(const fs::path& file, const UserInfo& info) {
    // Checked before anything is serialised or touched on disk.
    if (RefusedFiles().contains(Key(file)))
        throw std::runtime_error(file.string() + " could not be loaded; it is kept as it is");
    engine::AtomicFile::WriteAtomically(file, ConstValue::XorEncryptDecrypt(ToJsonText(info), ConstValue::JSON_KEY));
}

std::string SaveFile::ToJsonText(const UserInfo& info) { return JsonWriter::Write(info); }

std::optional<engine::DateTime> SaveFile::LoginTimeOf(const UserInfo& info) {
    if (!info.login_time) return std::nullopt;
    return engine::DateTime::Parse(*info.login_time);
}

// Does not parse the result, so even text that Load would reject as a profile can be read.
std::string SaveFile::Decode(std::string_view bytes, const fs::path& source) { return Unscramble(source, bytes); }

std::string SaveFile::Encode(std::string_view plain, const fs::path& source) {
    // The parsed profile is written out again instead of scrambling `plain` itself, so hand-made
    // layout is reduced to the compact form and an unusable profile throws.
    const std::shared_ptr<UserInfo> info = ParseProfile(source, plain);
    return ConstValue::XorEncryptDecrypt(ToJsonText(*info), ConstValue::JSON_KEY);
}

int SaveFile::RemoveLeftovers(const fs::path& file) {
    int removed = engine::AtomicFile::RemoveLeftovers(file);
    for (int n = 1; n <= kBackups; ++n) removed += engine::AtomicFile::RemoveLeftovers(BackupPath(file, n));
    return removed;
}

fs::path SaveFile::BackupPath(const fs::path& file, int n) { return file.string() + "." + std::to_string(n); }

bool SaveFile::KeepBackup(const fs::path& file) {
    if (ChangedToday(BackupPath(file, 1))) return false;
    const std::string bytes = ReadBytes(file);
    // The backups move on one number up to the first gap, which a rotation cut short leaves:
    // the gap is filled and no backup is moved over another; with none, the oldest is dropped.
    int gap = 1;
    while (gap < kBackups && fs::exists(fs::symlink_status(BackupPath(file, gap)))) ++gap;
    for (int n = gap - 1; n >= 1; --n) {
        if (engine::FileSteps::Current().Rename(BackupPath(file, n), BackupPath(file, n + 1)) != 0)
            throw std::system_error(errno, std::generic_category(),
                                    "cannot move the backup " + BackupPath(file, n).string());
    }
    engine::AtomicFile::WriteAtomically(BackupPath(file, 1), bytes);
    return true;
}

std::optional<fs::path> SaveFile::SetAside(const fs::path& file) {
    // A link, even a dangling one, is moved aside itself, as the start refuses it.
    const auto present = [](const fs::path& path) { return fs::exists(fs::symlink_status(path)); };
    if (!present(file)) return std::nullopt;
    const std::string base = file.string() + ".broken-" + Stamp();
    fs::path target = base;
    // Two moves within the same second share a stamp; the second gets "-2". Counting on until a
    // name is free keeps rename from replacing an earlier file.
    for (int n = 2; present(target); ++n) target = base + "-" + std::to_string(n);
    fs::rename(file, target);
    // Reached only when the rename did not throw, so a file still in place stays refused.
    RefusedFiles().erase(Key(file));
    engine::Debug::Log("存档已移到 " + target.string());
    return target;
}
