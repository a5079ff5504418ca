/*
 * Carries out the operator's commands on gift codes: it turns option texts into numbers and times,
 * calls the store and prints plain text or CSV to the given stream. Mint checks the order and
 * makes all its codes in memory before the store sees one, then prints them batch by batch as they
 * are added. The other commands read the store or revoke a code in it. The current time comes in
 * as `now`, so one run judges all codes against the same moment.
 */
#include "service/GiftOperator.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <span>
#include <string_view>

#include "service/GiftCode.h"

namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int kMaxMint = 1000000;

std::string UsesText(const GiftCodeRecord& code) {
    return std::to_string(code.redeemed) + "/" + (code.uses ? std::to_string(*code.uses) : "unlimited");
}

// The first match wins, so a revoked code that has also expired reads "revoked". Expiry includes
// the second of expiresAt itself, and a code with 3 uses is used up at the third redemption.
std::string StateText(const GiftCodeRecord& code, int64_t now) {
    if (code.revoked) return "revoked";
    if (code.expiresAt && now >= *code.expiresAt) return "expired";
    if (code.uses && code.redeemed >= *code.uses) return "used-up";
    return "active";
}

std::string ExpiresText(const GiftCodeRecord& code) {
    return code.expiresAt ? GiftOperator::UtcText(*code.expiresAt) : "never";
}

// Characters a spreadsheet skips before it decides whether a cell is a formula: ASCII white space
// and, in UTF-8, the no-break space, the zero-width characters, the word joiner and the byte-order mark.
constexpr std::string_view kInvisible[] = {
    " ", "\t", "\r", "\n", "\xC2\xA0", "\xE2\x80\x8B", "\xE2\x80\x8C", "\xE2\x80\x8D", "\xE2\x81\xA0", "\xEF\xBB\xBF"};

// Whether a spreadsheet would read the text as a formula: its first visible character starts one.
bool LooksLikeFormula(std::string_view text) {
    // Goes over the list again until a whole pass strips nothing, since the characters may come in
    // any order. For a tab, a space and `=1`, the first pass drops the tab, the second the space,
    // the third nothing, and `=` is left to be tested.
    for (bool skipped = true; skipped && !text.empty();) {
        skipped = false;
        for (std::string_view invisible : kInvisible)
            if (text.starts_with(invisible)) {
                text.remove_prefix(invisible.size());
                skipped = true;
            }
    }
    return !text.empty() && std::string_view("=+-@").find(text.front()) != std::string_view::npos;
}

// A character id is the client's text: quoted with its quotes doubled, so it stays one field, and
// one that starts like a formula is led by an apostrophe, so a spreadsheet opening the export
// shows it instead of running it.
std::string CsvCell(const std::string& text) {
    // For example `=a"b` becomes `"'=a""b"`.
    std::string cell = "\"";
    if (LooksLikeFormula(text)) cell += '\'';
    for (const char c : text) cell += c == '"' ? std::string("\"\"") : std::string(1, c);
    return cell + "\"";
}

}  // namespace

std::string GiftOperator::UtcText(int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    // With a four-digit year the date fills the first ten characters, which ExpiryOf and Stats cut
    // out.
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

int64_t GiftOperator::UsesOf(const std::string& text) {
    int64_t uses = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), uses);
    // from_chars stops at the first character that does not fit, so `5x` ends after the 5 and is
    // refused by the comparison with the text's end. A number too large for int64_t comes back as
    // an error.
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || uses < 1)
        throw std::invalid_argument("--uses is a whole number from 1 to 9223372036854775807: " + text);
    return uses;
}

int64_t GiftOperator::ExpiryOf(const std::string& text) {
    std::tm utc{};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char tail = 0;
    // The closing %c catches leftovers: a bare date fills three fields, while `2024-05-01x` fills
    // a fourth and then fails the longer form too.
    const bool dateOnly = std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &tail) == 3;
    const bool instant = !dateOnly && std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ%c", &year, &month, &day,
                                                  &hour, &minute, &second, &tail) == 6;
    if ((!dateOnly && !instant) || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 ||
        second > 59)
        throw std::invalid_argument("--expires is YYYY-MM-DD (the last day, UTC) or YYYY-MM-DDTHH:MM:SSZ: " + text);
    utc.tm_year = year - 1900;
    utc.tm_mon = month - 1;
    utc.tm_mday = day;
    utc.tm_hour = hour;
    utc.tm_min = minute;
    utc.tm_sec = second;
    const int64_t start = static_cast<int64_t>(timegm(&utc));
    // timegm carries a surplus day into the next month, so 2023-02-30 comes back as 2023-03-02 and
    // no longer matches what was typed. A date without its leading zeros is refused here as well.
    if (UtcText(start).substr(0, 10) != text.substr(0, 10))
        throw std::invalid_argument("--expires names a day that does not exist: " + text);
    // A bare date includes its whole day, so 2024-05-01 expires at 2024-05-02T00:00:00Z.
    return dateOnly ? start + kSecondsPerDay : start;
}

void GiftOperator::Mint(const MintOrder& order, int64_t now, std::ostream& out) {
    if (order.count < 1 || order.count > kMaxMint)
        throw std::invalid_argument("--count is from 1 to " + std::to_string(kMaxMint));
    if (order.uses && *order.uses < 1) throw std::invalid_argument("--uses is at least 1");
    // Rewards and expiry are parsed, and the prefix is checked by GiftCode::Mint in the loop,
    // before the store is called, so an order with a bad value in them adds nothing.
    const std::vector<GiftReward> rewards = GiftReward::ParseList(order.rewards);
    const std::optional<int64_t> expires =
        order.expires.empty() ? std::nullopt : std::optional<int64_t>(ExpiryOf(order.expires));
    if (expires && *expires <= now) throw std::invalid_argument("--expires lies in the past: " + order.expires);
    std::vector<GiftCodeRecord> codes;
    for (int i = 0; i < order.count; ++i)
        codes.push_back(GiftCodeRecord{GiftCode::Mint(order.prefix), rewards, order.uses, 0, expires, false, now});
    if (order.csv) out << "code,rewards,uses,expires\n";
    // Each batch is printed once it is in the database, so what was printed is what can be redeemed.
    size_t printed = 0;
    try {
        store_.Add(codes, [&](std::span<const GiftCodeRecord> batch) {
            for (const GiftCodeRecord& code : batch) {
                if (order.csv)
                    out << GiftCode::Grouped(code.code) << ",\"" << GiftReward::ToText(code.rewards) << "\","
                        << (code.uses ? std::to_string(*code.uses) : "unlimited") << "," << ExpiresText(code) << "\n";
                else
                    out << GiftCode::Grouped(code.code) << "\n";
            }
            // Flushed before the callback returns, so a batch's codes have been handed on before
            // the store continues.
            out.flush();
            printed += batch.size();
        });
    } catch (const std::runtime_error& error) {
        // Batches added before the failure stay in the database, so the message tells the operator
        // how many of the printed codes count.
        throw std::runtime_error(std::string(error.what()) + " (the " + std::to_string(printed) +
                                 " codes printed before it were added)");
    }
}

void GiftOperator::List(bool csv, int64_t now, std::ostream& out) {
    if (csv) out << "code,rewards,redeemed,uses,expires,state,created\n";
    for (const GiftCodeRecord& code : store_.List()) {
        // The CSV gives redeemed and uses a column each, where the plain listing joins them as
        // `2/5`.
        const std::string uses = code.uses ? std::to_string(*code.uses) : "unlimited";
        if (csv)
            out << GiftCode::Grouped(code.code) << ",\"" << GiftReward::ToText(code.rewards) << "\"," << code.redeemed
                << "," << uses << "," << ExpiresText(code) << "," << StateText(code, now) << ","
                << UtcText(code.createdAt) << "\n";
        else
            out << GiftCode::Grouped(code.code) << "  " << GiftReward::ToText(code.rewards) << "  " << UsesText(code)
                << "  expires " << ExpiresText(code) << "  " << StateText(code, now) << "\n";
    }
}

void GiftOperator::Revoke(const std::string& typed, std::ostream& out) {
    const std::optional<std::string> code = GiftCode::Read(typed);
    // A mistyped code fails in Read without a look-up; an unknown one fails in the store, with the
    // same message.
    if (!code || !store_.Revoke(*code)) throw std::invalid_argument("no such code: " + typed);
    out << "revoked " << GiftCode::Grouped(*code) << "\n";
}

void GiftOperator::Stats(std::ostream& out) {
    out << "redemptions per code\n";
    for (const GiftCodeRecord& code : store_.List())
        out << "  " << GiftCode::Grouped(code.code) << "  " << UsesText(code) << "\n";
    out << "redemptions per day (UTC)\n";
    // The day is a count of days since 1970, so day 1 becomes second 86400 and prints as
    // 1970-01-02.
    for (const GiftStore::DayCount& day : store_.RedemptionsPerDay())
        out << "  " << UtcText(day.day * kSecondsPerDay).substr(0, 10) << "  " << day.redemptions << "\n";
}

void GiftOperator::Export(std::ostream& out) {
    out << "code,character_id,redeemed_at\n";
    for (const RedemptionRecord& redemption : store_.Redemptions()) {
        // Codes and times hold no comma or quote, so the character id is the one field that needs
        // CsvCell.
        out << GiftCode::Grouped(redemption.code) << "," << CsvCell(redemption.characterId) << ","
            << UtcText(redemption.redeemedAt) << "\n";
    }
}
