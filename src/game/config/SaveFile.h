#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/DateTime.h"
#include "game/config/UserInfo.h"

// The save file "one.txt" in the data folder: the profile's JSON, scrambled with
// ConstValue::JSON_KEY, stored as UTF-8 and replaced atomically. The profile loads and saves
// through it; `--new-game` sets a file aside; `save decode|encode` convert it for people.
class SaveFile {
public:
    // <data folder>/one.txt
    static std::filesystem::path Path();

    // Reads, unscrambles and parses a save file whose start time parses back. Anything else is
    // a SaveFileError naming the file and the reason; the file is left as it was and no Write
    // goes over it for the rest of the process (until SetAside moves it).
    static std::shared_ptr<UserInfo> Load(const std::filesystem::path& file);
    // Replaces the file with the scrambled JSON of `info`; throws when that fails, leaving the
    // old file as it was, and refuses a file that Load found unusable.
    static void Write(const std::filesystem::path& file, const UserInfo& info);

    // The plain JSON a save writes: compact, keys in declaration order, UTF-8.
    static std::string ToJsonText(const UserInfo& info);
    // The start time of a loaded profile, which Load has checked.
    static std::optional<engine::DateTime> LoginTimeOf(const UserInfo& info);

    // The profile that the bytes of a save file hold, checked as Load checks it; a
    // SaveFileError naming `source` otherwise. The save loader's fuzz target reads through it.
    static std::shared_ptr<UserInfo> FromBytes(std::string_view bytes, const std::filesystem::path& source);

    // `save decode`: the plain JSON text held by the bytes of a save file.
    static std::string Decode(std::string_view bytes, const std::filesystem::path& source);
    // `save encode`: the bytes of a save file for the plain JSON `plain`, which must be a
    // profile the game can start from.
    static std::string Encode(std::string_view plain, const std::filesystem::path& source);

    // Keeps the file as it stands as the newest of three backups ("<file>.1", older ones moved
    // on to ".2" and ".3", the oldest dropped), unless "<file>.1" was already made today.
    // Returns whether a backup was made; throws (naming the file) when one could not be made.
    // The profile calls it before the first save of each start.
    static bool KeepBackup(const std::filesystem::path& file);
    // How many backups of a save file are kept.
    static constexpr int kBackups = 3;
    // Removes the temporary files that writes of `file` and of its backups left behind when the
    // process died before their rename; returns how many. The start calls it.
    static int RemoveLeftovers(const std::filesystem::path& file);
    // "<file>.<n>", the n-th newest backup.
    static std::filesystem::path BackupPath(const std::filesystem::path& file, int n);

    // Moves `file`, if there is one, aside as "<file>.broken-<yyyymmdd-hhmmss>" (with "-2", "-3"
    // ... when that name is taken) and returns the new name. `--new-game` calls it.
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);
};
