// Draws in the gacha shop: 10000 purchases in each of the three shops, each through the shop
// entry's buy button of a booted game without the window (the draw, the item given, the price,
// the shop's experience and the labels). The spirit list is emptied every 100 spirits, outside
// the timing, so the spirit shop never refuses for want of room.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "RunningGame.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "game/config/UserConfig.h"
#include "game/panel/panel1/SpiritPanel.h"
#include "game/tool/ConstValue.h"

namespace {

constexpr int kDraws = 10000;

// Sells nothing and pays nothing: takes every spirit off the list and the profile.
void EmptySpiritList(engine::Scene& scene) {
    auto& spirits = UserConfig::Instance().SpiritList();
    for (const auto& spirit : spirits) SpiritPanel::Find()->DestroyPrefab(spirit);
    spirits.clear();
    UserConfig::Instance().GetUserInfo().spiritconfig = nullptr;
    scene.Tick(0);
}

void BM_TenThousandDraws(benchmark::State& state) {
    RunningGame game;
    game.Do("tap DownPanel/shop_Btn");
    const auto index = static_cast<size_t>(state.range(0));
    engine::GameObject& entry = *game.scene.root().Find("ShopPanel")->Find("content")->children().at(index);
    engine::Button& buy = *entry.Find("buy_Btn")->GetComponent<engine::Button>();
    UserInfo& info = UserConfig::Instance().GetUserInfo();
    engine::Random::Seed(1);
    for (auto _ : state) {
        info.diamond = int64_t{1} << 40;
        for (int draw = 0; draw < kDraws; ++draw) {
            if (UserConfig::Instance().SpiritList().size() == ConstValue::SPIRIT_CAPACITY) {
                state.PauseTiming();
                EmptySpiritList(game.scene);
                state.ResumeTiming();
            }
            buy.Click();
        }
    }
    state.SetItemsProcessed(state.iterations() * kDraws);
}
// 0 weapons, 1 techniques, 2 spirits: the shops in the order of a new game.
BENCHMARK(BM_TenThousandDraws)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
