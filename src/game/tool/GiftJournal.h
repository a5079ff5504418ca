#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The gift codes in flight, kept in "gift-journal.json" beside the save (never in it), so that a
// redemption the service granted after the game stopped waiting, or whose credit died with the
// game before a save held it, is credited once later and never twice. A code is written down
// before its request goes out and struck off once its answer is settled: refused, or credited
// and that credit saved. The gift panel keeps it; the start asks the service about what is left.
class GiftJournal {
public:
    struct Entry {
        std::string code;
        std::string character;
        // "sent": the request went out and no answer was settled. "crediting": the rewards were
        // credited and the save holding them begun; `before` is the digest of the save file as
        // it stood before that save (empty when there was none).
        std::string state;
        std::string before;
    };

    // <data folder>/gift-journal.json
    static std::filesystem::path Path();

    // Whether `code` of `character` went out earlier without an answer settled, and was not
    // credited in this run: the service must be asked about it before it is sent again.
    static bool Unanswered(const std::string& code, const std::string& character);
    // The codes of `character` the service must be asked about at a start: those sent without
    // a settled answer, and those whose credit the save on disk does not hold. A credit the save
    // holds is struck off here.
    static std::vector<std::string> ToAsk(const std::string& character);

    // Writes the code down before its request goes out.
    static void Sent(const std::string& code, const std::string& character);
    // Strikes the code off: the service refused it, or said it was never redeemed.
    static void Settled(const std::string& code, const std::string& character);
    // Credits the rewards by `credit` (whose error, after the rewards before it, still ends in a
    // save), saves the profile at once and strikes the code off once that save is on disk; the
    // error is then passed on.
    static void Credit(const std::string& code, const std::string& character, const std::function<void()>& credit);

    // Forgets what this run credited; tests start the game again with it.
    static void Reset();

private:
    static std::vector<Entry> Read();
    // Writes the journal; a failure is warned of and play goes on.
    static void Write(const std::vector<Entry>& entries);
    static void WriteOrThrow(const std::vector<Entry>& entries);
    static void Put(const Entry& entry);
    // The digest of the save file's bytes, or empty when there is none.
    static std::string SaveDigest();
};
