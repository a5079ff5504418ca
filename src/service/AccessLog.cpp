/*
 * Turns each request into one line of space-separated fields and appends it with a UTC time. Write
 * and Problem both end in Append, whose lock keeps lines from different threads whole.
 */
#include "service/AccessLog.h"

#include <ctime>
#include <stdexcept>

#include "service/RegularFile.h"

namespace {

std::string UtcNow() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// A field as one token: what the client chose (a character id) cannot break the line or forge another.
std::string Token(const std::string& text) {
    // A dash holds the place of an empty field, so later fields keep their position.
    if (text.empty()) return "-";
    std::string token;
    // Bytes from 0x80 up pass unchanged because c is unsigned, so UTF-8 survives; `a b` becomes
    // `a_b`.
    for (unsigned char c : text) token += (c <= ' ' || c == 0x7F || c == '"') ? '_' : static_cast<char>(c);
    return token;
}

}  // namespace

AccessLog::AccessLog(const std::string& file) : file_(stderr), owned_(!file.empty()) {
    if (!owned_) return;
    try {
        file_ = RegularFile::Append(file);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("the access log " + file + " " + error.what());
    }
}

AccessLog::~AccessLog() {
    // Standard error belongs to the process and stays open.
    if (owned_) std::fclose(file_);
}

std::string AccessLog::Format(const Line& line) {
    char latency[32];
    // Microseconds to milliseconds: 1234 is written as 1.23ms.
    std::snprintf(latency, sizeof latency, "%.2fms", static_cast<double>(line.latency.count()) / 1000.0);
    return Token(line.address) + " " + Token(line.method) + " " + Token(line.path) + " " + std::to_string(line.status) +
           " " + Token(line.outcome) + " character=" + Token(line.characterId) + " code=" + Token(line.codeExcerpt) +
           " " + latency;
}

void AccessLog::Write(const Line& line) { Append(UtcNow() + " " + Format(line)); }

void AccessLog::Problem(const std::string& what) { Append(UtcNow() + " problem: " + what); }

void AccessLog::Append(const std::string& text) {
    const std::lock_guard lock(mutex_);
    std::fputs((text + "\n").c_str(), file_);
    // Flushed per line, so a later crash does not lose it.
    std::fflush(file_);
}
