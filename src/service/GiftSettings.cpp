#include "service/GiftSettings.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "service/RegularFile.h"

namespace {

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

    // A whole number or a rate from `low` to `high`.
    template <class T>
    void TakeWithin(const char* key, T& value, T low, T high) {
        const auto it = json_.find(key);
        if (it == json_.end()) return;
        const bool whole = std::is_integral_v<T>;
        if (!it->is_number() || (whole && !it->is_number_integer()) || !Within(*it, low, high))
            Fail(key, "is " + std::string(whole ? "a whole number" : "a number") + " from " + Text(low) + " to " +
                          Text(high) + ", not " + it->dump());
        value = it->get<T>();
    }

    [[noreturn]] void Fail(const std::string& key, const std::string& what) const {
        throw std::runtime_error("gift settings " + file_.string() + ": \"" + key + "\" " + what);
    }

private:
    // Bounds up to 10^7 and doubles compare exactly; a larger integer only ever lies above them.
    template <class T>
    static bool Within(const nlohmann::json& number, T low, T high) {
        const double value = number.get<double>();
        return std::isfinite(value) && value >= static_cast<double>(low) && value <= static_cast<double>(high);
    }

    template <class T>
    static std::string Text(T value) {
        if constexpr (std::is_integral_v<T>) {
            return std::to_string(value);
        } else {
            std::string text = std::to_string(value);
            text.erase(text.find_last_not_of('0') + 1);
            if (text.back() == '.') text.pop_back();
            return text;
        }
    }

    const nlohmann::json& json_;
    const std::filesystem::path& file_;
};

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;

}  // namespace

GiftSettings GiftSettings::Load(const std::filesystem::path& file) {
    std::string text;
    try {
        text = RegularFile::Read(file);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("gift settings " + file.string() + ": " + error.what());
    }
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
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
    reader.TakeWithin<int64_t>("timestamp_window_seconds", settings.timestampWindowSeconds, 1, kDay);
    reader.TakeWithin<size_t>("max_body_bytes", settings.maxBodyBytes, 256, 1 << 20);
    reader.TakeWithin<size_t>("max_header_bytes", settings.maxHeaderBytes, 1024, 1 << 16);
    reader.TakeWithin<size_t>("max_header_lines", settings.maxHeaderLines, 8, 1000);
    reader.TakeWithin<int64_t>("read_timeout_seconds", settings.readTimeoutSeconds, 1, kHour);
    reader.TakeWithin<int64_t>("write_timeout_seconds", settings.writeTimeoutSeconds, 1, kHour);
    reader.TakeWithin<int64_t>("keep_alive_seconds", settings.keepAliveSeconds, 1, kHour);
    reader.TakeWithin<int64_t>("request_timeout_seconds", settings.requestTimeoutSeconds, 1, kHour);
    reader.TakeWithin<size_t>("max_connections", settings.maxConnections, 1, 1000000);
    reader.TakeWithin<size_t>("max_connections_per_address", settings.maxConnectionsPerAddress, 0, 1000000);
    reader.TakeWithin<size_t>("workers", settings.workers, 1, 1024);
    reader.TakeWithin<size_t>("database_connections", settings.databaseConnections, 1, 1000);
    reader.TakeWithin<int64_t>("database_wait_seconds", settings.databaseWaitSeconds, 1, 60);
    reader.TakeWithin<double>("address_per_minute", settings.addressPerMinute, 0, 1e6);
    reader.TakeWithin<double>("address_burst", settings.addressBurst, 0, 1e6);
    reader.TakeWithin<double>("character_per_minute", settings.characterPerMinute, 0, 1e6);
    reader.TakeWithin<double>("character_burst", settings.characterBurst, 0, 1e6);
    reader.TakeWithin<size_t>("limiter_keys", settings.limiterKeys, 1, 10000000);
    reader.Take("cors_origins", settings.corsOrigins);
    reader.Take("certificate", settings.certificate);
    reader.Take("private_key", settings.privateKey);
    if (settings.certificate.empty() != settings.privateKey.empty())
        reader.Fail("certificate", "and \"private_key\" are given together or not at all");
    reader.Take("trust_forwarded_for", settings.trustForwardedFor);
    reader.Take("metrics_from", settings.metricsFrom);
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
