/*
 * Answered adds each finished request to running totals, and Text prints those totals together
 * with the gauges passed in. Both work under the same mutex, so a scrape cannot show a request in
 * the count but not in its buckets. The totals only grow while the object lives; the gauges are
 * the caller's snapshot and are not stored.
 */
#include "service/ServiceMetrics.h"

#include <sstream>

namespace {

// A family's header lines come before its samples, so Text calls this once ahead of each group.
void Family(std::ostringstream& out, const char* name, const char* type, const char* help) {
    out << "# HELP " << name << ' ' << help << "\n# TYPE " << name << ' ' << type << '\n';
}

}  // namespace

void ServiceMetrics::Answered(int status, std::string_view outcome, std::chrono::microseconds latency) {
    const double seconds = static_cast<double>(latency.count()) / 1e6;
    const std::lock_guard lock(mutex_);
    // A pair not seen before starts from zero. Each distinct outcome stays as a series of its own
    // and is printed between quotes as it is, so outcomes should be a small set of plain words.
    ++answered_[{status, std::string(outcome.empty() ? "none" : outcome)}];
    // Buckets are cumulative: 30 ms raises the 0.05 bucket and every larger one, leaving the five
    // below alone. An answer of 7 s raises none of them.
    for (size_t i = 0; i < kBuckets.size(); ++i)
        if (seconds <= kBuckets[i]) ++buckets_[i];
    ++count_;
    seconds_ += seconds;
}

std::string ServiceMetrics::Text(const Gauges& gauges) const {
    std::ostringstream out;
    const std::lock_guard lock(mutex_);
    Family(out, "xiuxian_gift_requests_total", "counter", "Requests answered, by HTTP status and outcome.");
    for (const auto& [key, count] : answered_)
        out << "xiuxian_gift_requests_total{status=\"" << key.first << "\",outcome=\"" << key.second << "\"} " << count
            << '\n';
    Family(out, "xiuxian_gift_request_duration_seconds", "histogram",
           "Time from a request's first byte to its answer.");
    for (size_t i = 0; i < kBuckets.size(); ++i)
        out << "xiuxian_gift_request_duration_seconds_bucket{le=\"" << kBuckets[i] << "\"} " << buckets_[i] << '\n';
    // The +Inf bucket is the plain count, which is how answers slower than the last bound still
    // appear.
    out << "xiuxian_gift_request_duration_seconds_bucket{le=\"+Inf\"} " << count_ << '\n'
        << "xiuxian_gift_request_duration_seconds_sum " << seconds_ << '\n'
        << "xiuxian_gift_request_duration_seconds_count " << count_ << '\n';
    Family(out, "xiuxian_gift_open_connections", "gauge", "Client connections open now.");
    out << "xiuxian_gift_open_connections " << gauges.openConnections << '\n';
    Family(out, "xiuxian_gift_refused_connections_total", "counter",
           "Connections closed at once for the caps on connections in all and per address.");
    out << "xiuxian_gift_refused_connections_total " << gauges.refusedConnections << '\n';
    Family(out, "xiuxian_gift_database_connections_in_use", "gauge", "Database connections leased now.");
    out << "xiuxian_gift_database_connections_in_use " << gauges.databaseInUse << '\n';
    Family(out, "xiuxian_gift_database_connections_max", "gauge", "Database connections the pool may hold.");
    out << "xiuxian_gift_database_connections_max " << gauges.databaseMax << '\n';
    Family(out, "xiuxian_gift_limiter_drops_total", "counter", "Requests refused by a rate limit.");
    out << "xiuxian_gift_limiter_drops_total{limiter=\"address\"} " << gauges.addressDrops << '\n'
        << "xiuxian_gift_limiter_drops_total{limiter=\"character\"} " << gauges.characterDrops << '\n';
    Family(out, "xiuxian_gift_limiter_keys", "gauge", "Addresses and characters a rate limit remembers.");
    out << "xiuxian_gift_limiter_keys{limiter=\"address\"} " << gauges.addressKeys << '\n'
        << "xiuxian_gift_limiter_keys{limiter=\"character\"} " << gauges.characterKeys << '\n';
    return out.str();
}
