/*
 * Writes small JSON settings files and loads them to check which numbers are accepted, and that a
 * refusal names the key at fault. It also checks that settings and access log paths which are not
 * regular files are refused at once.
 */
#include "service/GiftSettings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "service/AccessLog.h"

namespace {

// A settings file of its own for a case, removed at the end.
class SettingsFile {
public:
    // The name depends on the process alone, so two objects alive at once would share one file.
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a test loads it.
    explicit SettingsFile(const std::string& text)
        : path_(std::filesystem::temp_directory_path() /
                ("xiuxian-gift-settings-" + std::to_string(::getpid()) + ".json")) {
        std::ofstream(path_) << text;
    }
    ~SettingsFile() { std::filesystem::remove(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

TEST(GiftSettingsTest, EveryNumberOutsideItsRangeIsRefusedNamingItsKey) {
    const std::pair<const char*, const char*> cases[] = {
        {"workers", "0"},
        {"workers", "100000000"},
        {"workers", "2.5"},
        {"timestamp_window_seconds", "9223372036854775807"},
        {"timestamp_window_seconds", "-1"},
        {"max_body_bytes", "0"},
        {"max_header_bytes", "100000000"},
        {"request_timeout_seconds", "0"},
        {"database_connections", "0"},
        {"database_wait_seconds", "3600"},
        {"max_connections", "0"},
        {"address_per_minute", "-1"},
        {"character_burst", "1e300"},
        {"limiter_keys", "0"},
        {"keep_alive_seconds", "\"5\""},
    };
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(std::string(key) + " " + value);
        // The value goes in unquoted and is read as a JSON number; the keep_alive_seconds case
        // brings its own quotes to be text.
        const SettingsFile file(std::string("{\"") + key + "\": " + value + "}");
        try {
            GiftSettings::Load(file.path());
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(key), std::string::npos) << error.what();
        }
    }
    // A fraction is accepted for address_per_minute, while 2.5 workers were refused above.
    const SettingsFile within(R"({"workers": 1024, "timestamp_window_seconds": 86400, "address_per_minute": 0.5})");
    const GiftSettings settings = GiftSettings::Load(within.path());
    EXPECT_EQ(settings.workers, 1024u);
    EXPECT_EQ(settings.timestampWindowSeconds, 86400);
    EXPECT_EQ(settings.addressPerMinute, 0.5);
}

TEST(GiftSettingsTest, AFifoOrAFolderIsRefusedForTheSettingsAndTheLogWithoutWaiting) {
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so a
    // plain open would hang the test.
    const std::filesystem::path fifo =
        std::filesystem::temp_directory_path() / ("xiuxian-gift-fifo-" + std::to_string(::getpid()));
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::filesystem::path& path : {fifo, std::filesystem::temp_directory_path()}) {
        SCOPED_TRACE(path.string());
        EXPECT_THROW(GiftSettings::Load(path), std::runtime_error);
        EXPECT_THROW(AccessLog{path.string()}, std::runtime_error);
    }
    std::filesystem::remove(fifo);
}

}  // namespace
