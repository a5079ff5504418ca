#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/Settings.h"
#include "game/tool/NetDateRequest.h"
#include "support/LocalHttpServer.h"

namespace {

// The player closes the game while two sign-ins wait for a date server that never answers: the
// program ends with one ask under way and one queued behind it, their answers still to be posted
// to the main thread.
[[noreturn]] void ExitWhileTheDateIsAsked() {
    // Left serving to the end of the process, as the server of a game that is closed would be.
    static auto* server = new LocalHttpServer;
    server->Get("/", [](const httplib::Request&, httplib::Response&) { server->Hold(); });
    engine::Settings::Set("date_server_url", server->Url());
    NetDateRequest::Ask([](const NetDateMoment::Answer&) {});
    NetDateRequest::Ask([](const NetDateMoment::Answer&) {});
    while (server->Requests().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::exit(0);
}

TEST(NetDateRequestTest, TheProgramEndsCleanlyWhileTheDateIsStillAsked) {
    // A fresh process, in which the asks are the first work of their kind.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ExitWhileTheDateIsAsked(), testing::ExitedWithCode(0), "");
}

}  // namespace
