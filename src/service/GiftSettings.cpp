/*
 * Turns a JSON file into a GiftSettings value and splits a listen address into host and port. Load
 * parses the file, then has a Reader overwrite the defaults one key at a time; the first problem
 * throws, so the caller never gets half-read settings. Keys that are not looked up are passed over
 * in silence. The listen text is stored as it stands, and its form is checked once HostAndPort is
 * called on it.
 */
#include "service/GiftSettings.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <fstream>
#include <stdexcept>

namespace {

// Holds references, so the JSON and the path must outlive it; in Load both do.
class Reader {
public:
    Reader(const nlohmann::json& json, const std::filesystem::path& file) : json_(json), file_(file) {}

    template <class T>
    void Take(const char* key, T& value) {
        const auto it = json_.find(key);
        // A key written with null is still found and fails as the wrong kind, unlike a key left
        // out.
        if (it == json_.end()) return;
        try {
            value = it->get<T>();
        } catch (const nlohmann::json::exception&) {
            Fail(key, "has the wrong kind of value: " + it->dump());
        }
    }

    template <class T>
    void TakePositive(const char* key, T& value) {
        Take(key, value);
        // Tests the field and not the key, so a default left in place must pass too. A fraction is
        // cut before the test: 0.5 for a whole-number field becomes 0 and is refused.
        if (value <= 0) Fail(key, "must be above zero");
    }

    [[noreturn]] void Fail(const std::string& key, const std::string& what) const {
        throw std::runtime_error("gift settings " + file_.string() + ": \"" + key + "\" " + what);
    }

private:
    const nlohmann::json& json_;
    const std::filesystem::path& file_;
};

}  // namespace

GiftSettings GiftSettings::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("gift settings " + file.string() + ": cannot be read");
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error("gift settings " + file.string() + ": not JSON: " + error.what());
    }
    if (!json.is_object()) throw std::runtime_error("gift settings " + file.string() + ": not a JSON object");
    GiftSettings settings;
    Reader reader(json, file);
    reader.Take("listen", settings.listen);
    reader.Take("database", settings.database);
    reader.Take("clients", settings.clients);
    for (const auto& [id, nonce] : settings.clients)
        if (id.empty() || nonce.empty()) reader.Fail("clients", "holds an empty client id or nonce");
    reader.TakePositive("timestamp_window_seconds", settings.timestampWindowSeconds);
    reader.TakePositive("max_body_bytes", settings.maxBodyBytes);
    reader.TakePositive("read_timeout_seconds", settings.readTimeoutSeconds);
    reader.TakePositive("write_timeout_seconds", settings.writeTimeoutSeconds);
    reader.TakePositive("keep_alive_seconds", settings.keepAliveSeconds);
    reader.TakePositive("request_timeout_seconds", settings.requestTimeoutSeconds);
    reader.TakePositive("workers", settings.workers);
    reader.TakePositive("database_connections", settings.databaseConnections);
    reader.Take("address_per_minute", settings.addressPerMinute);
    reader.Take("address_burst", settings.addressBurst);
    reader.Take("character_per_minute", settings.characterPerMinute);
    reader.Take("character_burst", settings.characterBurst);
    reader.Take("cors_origins", settings.corsOrigins);
    reader.Take("certificate", settings.certificate);
    reader.Take("private_key", settings.privateKey);
    // The two tests differ when just one of the pair is set.
    if (settings.certificate.empty() != settings.privateKey.empty())
        reader.Fail("certificate", "and \"private_key\" are given together or not at all");
    reader.Take("trust_forwarded_for", settings.trustForwardedFor);
    reader.Take("access_log", settings.accessLog);
    return settings;
}

std::pair<std::string, int> GiftSettings::HostAndPort(const std::string& listen) {
    // The last colon separates the port, so the colons inside "[::1]:8080" stay with the host.
    const size_t colon = listen.rfind(':');
    int port = -1;
    if (colon != std::string::npos && colon > 0) {
        const char* begin = listen.data() + colon + 1;
        const char* end = listen.data() + listen.size();
        const auto [stop, error] = std::from_chars(begin, end, port);
        // Parsing "80x" stores 80 and stops at the x, so port has to be reset. A minus sign
        // parses, and the range test below refuses it; port 0 passes.
        if (error != std::errc() || stop != end || begin == end) port = -1;
    }
    if (port < 0 || port > 65535) throw std::invalid_argument("an address is HOST:PORT: " + listen);
    std::string host = listen.substr(0, colon);
    // "[::1]" becomes "::1".
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    return {host, port};
}
