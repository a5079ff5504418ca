#include "game/config/SaveFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Debug.h"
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

fs::path Key(const fs::path& file) { return fs::absolute(file).lexically_normal(); }

// The bytes of a regular file at `file`; a link, even to a good save, is not followed.
std::string ReadBytes(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    if (!fs::exists(status)) throw SaveFileError(file, "无法读取（文件不存在）");
    if (fs::is_symlink(status)) throw SaveFileError(file, "无法读取（是符号链接，不是普通文件）");
    if (!fs::is_regular_file(status)) throw SaveFileError(file, "无法读取（不是普通文件）");
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) throw SaveFileError(file, std::string("无法读取（") + std::strerror(errno) + "）");
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int cause = errno;
            ::close(fd);
            throw SaveFileError(file, std::string("无法读取（") + std::strerror(cause) + "）");
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return bytes;
}

std::string Unscramble(const fs::path& file, std::string_view bytes) {
    try {
        return ConstValue::XorEncryptDecrypt(bytes, ConstValue::JSON_KEY);
    } catch (const std::invalid_argument& error) {
        throw SaveFileError(file, std::string("无法解扰（") + error.what() + "）");
    }
}

// The profile in plain JSON `text`, checked to be one the game can start from.
std::shared_ptr<UserInfo> ParseProfile(const fs::path& file, std::string_view text) {
    auto info = std::make_shared<UserInfo>();
    try {
        JsonReader::ParseInto(text, file.filename().string(), *info);
    } catch (const std::runtime_error& error) {
        throw SaveFileError(file, std::string("无法解析（") + error.what() + "）");
    }
    if (!info->roleconfig) throw SaveFileError(file, "缺少角色 roleconfig");
    if (!info->sectconfig || !info->sectconfig->cave)
        throw SaveFileError(file, "缺少宗门 sectconfig 或其洞府 cave");
    if (!SaveFile::LoginTimeOf(*info))
        throw SaveFileError(file, "登录时间 login_time 无法解析（" + info->login_time.value_or("null") + "）");
    return info;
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
        return ParseProfile(file, Unscramble(file, ReadBytes(file)));
    } catch (const SaveFileError&) {
        RefusedFiles().insert(Key(file));
        throw;
    }
}

void SaveFile::Write(const fs::path& file, const UserInfo& info) {
    if (RefusedFiles().contains(Key(file)))
        throw std::runtime_error(file.string() + " could not be loaded; it is kept as it is");
    engine::AtomicFile::WriteAtomically(file, ConstValue::XorEncryptDecrypt(ToJsonText(info), ConstValue::JSON_KEY));
}

std::string SaveFile::ToJsonText(const UserInfo& info) { return JsonWriter::Write(info); }

std::optional<engine::DateTime> SaveFile::LoginTimeOf(const UserInfo& info) {
    if (!info.login_time) return std::nullopt;
    return engine::DateTime::Parse(*info.login_time);
}

std::string SaveFile::Decode(const fs::path& file) { return Unscramble(file, ReadBytes(file)); }

std::string SaveFile::Encode(const fs::path& file) {
    const std::shared_ptr<UserInfo> info = ParseProfile(file, ReadBytes(file));
    return ConstValue::XorEncryptDecrypt(ToJsonText(*info), ConstValue::JSON_KEY);
}

std::optional<fs::path> SaveFile::SetAside(const fs::path& file) {
    if (!fs::exists(file)) return std::nullopt;
    const std::string base = file.string() + ".broken-" + Stamp();
    fs::path target = base;
    for (int n = 2; fs::exists(target); ++n) target = base + "-" + std::to_string(n);
    fs::rename(file, target);
    RefusedFiles().erase(Key(file));
    engine::Debug::Log("存档已移到 " + target.string());
    return target;
}
