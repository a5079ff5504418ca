#include "game/tool/GiftJournal.h"

#include <algorithm>
#include <exception>
#include <set>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Debug.h"
#include "engine/JsonText.h"
#include "engine/RegularFile.h"
#include "engine/Sha1.h"
#include "engine/TextExcerpt.h"
#include "game/config/SaveFile.h"
#include "game/config/UserConfig.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSent = "sent";
constexpr const char* kCrediting = "crediting";

// A journal holds the few codes a player had in flight; one far past that is not ours to read.
constexpr size_t kMostEntries = 1000;

// The codes credited in this run, whose credit is in memory whatever the disk holds.
std::set<std::pair<std::string, std::string>>& CreditedThisRun() {
    static std::set<std::pair<std::string, std::string>> credited;
    return credited;
}

bool Same(const GiftJournal::Entry& entry, const std::string& code, const std::string& character) {
    return entry.code == code && entry.character == character;
}

}  // namespace

fs::path GiftJournal::Path() { return engine::Application::persistentDataPath() / "gift-journal.json"; }

std::vector<GiftJournal::Entry> GiftJournal::Read() {
    std::vector<Entry> entries;
    if (!fs::exists(fs::symlink_status(Path()))) return entries;
    try {
        const nlohmann::json journal = engine::JsonText::Parse(engine::RegularFile::Read(Path()));
        if (!journal.is_array() || journal.size() > kMostEntries) throw std::runtime_error("not a list of codes");
        for (const nlohmann::json& item : journal) {
            Entry entry{item.at("code").get<std::string>(), item.at("character").get<std::string>(),
                        item.at("state").get<std::string>(), item.value("before", std::string())};
            if (entry.state != kSent && entry.state != kCrediting)
                throw std::runtime_error("an entry of no known state");
            entries.push_back(std::move(entry));
        }
    } catch (const std::exception& error) {
        // A journal the game cannot read is set aside for people to look at, and play goes on
        // without it: nothing in it is credited, so nothing can be credited twice.
        fs::path aside = Path();
        aside += ".broken";
        std::error_code ignored;
        fs::rename(Path(), aside, ignored);
        engine::Debug::LogWarning("兑换记录 " + Path().string() + " 无法读取，已移到 " + aside.string() + "：" +
                                  engine::TextExcerpt::Of(error.what()));
        return {};
    }
    return entries;
}

void GiftJournal::Write(const std::vector<Entry>& entries) {
    try {
        WriteOrThrow(entries);
    } catch (const std::exception& error) {
        // Without the journal a code whose answer is lost cannot be asked about later; the
        // redemption itself goes on.
        engine::Debug::LogWarning("兑换记录 " + Path().string() + " 无法写入：" + error.what());
    }
}

void GiftJournal::WriteOrThrow(const std::vector<Entry>& entries) {
    nlohmann::json journal = nlohmann::json::array();
    for (const Entry& entry : entries) {
        nlohmann::json item = {{"code", entry.code}, {"character", entry.character}, {"state", entry.state}};
        if (!entry.before.empty()) item["before"] = entry.before;
        journal.push_back(std::move(item));
    }
    engine::AtomicFile::WriteAtomically(Path(), journal.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void GiftJournal::Put(const Entry& entry) {
    std::vector<Entry> entries = Read();
    std::erase_if(entries, [&](const Entry& e) { return Same(e, entry.code, entry.character); });
    entries.push_back(entry);
    Write(entries);
}

std::string GiftJournal::SaveDigest() {
    if (!fs::exists(fs::symlink_status(SaveFile::Path()))) return {};
    return engine::Sha1::HexDigest(engine::RegularFile::Read(SaveFile::Path()));
}

bool GiftJournal::Unanswered(const std::string& code, const std::string& character) {
    if (CreditedThisRun().contains({code, character})) return false;
    const std::vector<Entry> entries = Read();
    return std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return Same(e, code, character); });
}

std::vector<std::string> GiftJournal::ToAsk(const std::string& character) {
    std::vector<Entry> entries = Read();
    const std::string digest = SaveDigest();
    // A credit whose save is not the file that stood before it reached the disk: that save, or
    // a later one, holds it.
    const size_t before = entries.size();
    std::erase_if(entries, [&](const Entry& e) { return e.state == kCrediting && e.before != digest; });
    if (entries.size() != before) Write(entries);
    std::vector<std::string> codes;
    for (const Entry& entry : entries)
        if (entry.character == character) codes.push_back(entry.code);
    return codes;
}

void GiftJournal::Sent(const std::string& code, const std::string& character) {
    CreditedThisRun().erase({code, character});
    Put({code, character, kSent, {}});
}

void GiftJournal::Settled(const std::string& code, const std::string& character) {
    std::vector<Entry> entries = Read();
    const size_t before = entries.size();
    std::erase_if(entries, [&](const Entry& e) { return Same(e, code, character); });
    if (entries.size() != before) Write(entries);
}

void GiftJournal::Credit(const std::string& code, const std::string& character, const std::function<void()>& credit) {
    Put({code, character, kCrediting, SaveDigest()});
    CreditedThisRun().insert({code, character});
    std::exception_ptr stopped;
    try {
        credit();
    } catch (...) {
        stopped = std::current_exception();
    }
    UserConfig& profile = UserConfig::Instance();
    profile.Save();
    // Until a save holds the credit the entry stays; the next start tells which save came last.
    if (!profile.LastSaveFailure()) Settled(code, character);
    if (stopped) std::rethrow_exception(stopped);
}

void GiftJournal::Reset() { CreditedThisRun().clear(); }
