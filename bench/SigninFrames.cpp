#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "RunningGame.h"
#include "engine/Button.h"
#include "engine/Settings.h"
#include "game/config/UserConfig.h"

// The frames of a daily sign-in while the date server takes the connection and never answers, as
// the window plays them (a frame, then the rest of its 1/60 s): from the tap until the sign-in has
// paid. The counter longest_frame_ms is the longest of those frames, the tap's own included: what
// the player sees the window stand still for.
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr auto kFramePeriod = std::chrono::microseconds(16667);
constexpr auto kGiveUpAfter = std::chrono::seconds(3);

// A date server on 127.0.0.1 that lets the connection in (the system's backlog does) and never
// reads or answers it.
class SilentDateServer {
public:
    SilentDateServer() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(socket_, 16) != 0 || ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("the silent date server cannot listen");
        url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    }
    ~SilentDateServer() { ::close(socket_); }
    SilentDateServer(const SilentDateServer&) = delete;
    SilentDateServer& operator=(const SilentDateServer&) = delete;

    const std::string& url() const { return url_; }

private:
    int socket_;
    std::string url_;
};

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

void BM_SigninWithSilentDateServer(benchmark::State& state) {
    RunningGame game;
    const SilentDateServer server;
    engine::Settings::Set("date_server_url", server.url());
    game.Do("tap DownPanel/other_Btn");
    auto& signin = *game.scene.root().Find("OtherPanel")->Find("signin_Btn")->GetComponent<engine::Button>();
    UserInfo& info = UserConfig::Instance().GetUserInfo();
    double longest = 0;
    for (auto _ : state) {
        info.signin_time.reset();
        const Clock::time_point tapped = Clock::now();
        signin.Click();
        longest = std::max(longest, Milliseconds(Clock::now() - tapped));
        while (!info.signin_time && Clock::now() - tapped < kGiveUpAfter) {
            const Clock::time_point start = Clock::now();
            game.scene.Tick(kFrame);
            longest = std::max(longest, Milliseconds(Clock::now() - start));
            std::this_thread::sleep_until(start + kFramePeriod);
        }
        if (!info.signin_time) state.SkipWithError("the sign-in never paid");
    }
    state.counters["longest_frame_ms"] = longest;
}
BENCHMARK(BM_SigninWithSilentDateServer)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
