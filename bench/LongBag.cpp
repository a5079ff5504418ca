#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>
#include <string>

#include "RunningGame.h"
#include "engine/Layout.h"
#include "front/sdl/CanvasPlacement.h"
#include "front/sdl/FontLocator.h"
#include "front/sdl/FontSet.h"
#include "front/sdl/Letterbox.h"
#include "front/sdl/SceneRenderer.h"
#include "front/sdl/SdlHandles.h"
#include "game/config/UserConfig.h"
#include "game/manager/UIManager.h"
#include "game/panel/panel1/BagPanel.h"

// A bag of weapons (10, and 1000), each of its own id and so each its own entry: a frame with the
// list shown, game and drawing, and the redraw of the list's last entry, which is found by a scan.
namespace {

constexpr float kFrame = 1.0f / 60;

// The running game with `weapons` weapons won, the bag open.
class LongBag : public RunningGame {
public:
    explicit LongBag(int64_t weapons) {
        const auto& table = JsonManager::Instance().EquipmentConfigs();
        for (int64_t i = 0; i < weapons; ++i) {
            auto weapon = std::make_shared<EquipmentConfig>(*table[i % table.size()]);
            weapon->id = "weapon-" + std::to_string(i);
            UserConfig::Instance().Equipment_UpdateAmount(weapon);
        }
        Do("tap DownPanel/bag_Btn");
        scene.Tick(kFrame);
    }
    EquipmentPanel& List() { return *UIManager::Instance()->GetPanel<BagPanel>(PanelType::Bag).equipmentPanel; }
};

// The game's own frame: behaviours, routines and the layout pass over the thousand rows.
void BM_FrameWithLongBagShown(benchmark::State& state) {
    LongBag game(state.range(0));
    for (auto _ : state) game.scene.Tick(kFrame);
    state.counters["entries"] = static_cast<double>(game.List().Entries().size());
}
BENCHMARK(BM_FrameWithLongBagShown)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same frame placed and drawn as the window draws it, by the software renderer at the
// window's starting size: only the rows in view are placed and drawn.
void BM_DrawnFrameWithLongBagShown(benchmark::State& state) {
    LongBag game(state.range(0));
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32));
    RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    FontSet fonts(FontLocator::Find(""));
    SceneRenderer drawer(*renderer, fonts);
    size_t placed = 0;
    for (auto _ : state) {
        game.scene.Tick(kFrame);
        const std::vector<Placement> placements = CanvasPlacement::Place(game.scene.root());
        drawer.Draw(placements, {}, false);
        placed = placements.size();
    }
    state.counters["placed"] = static_cast<double>(placed);
}
BENCHMARK(BM_DrawnFrameWithLongBagShown)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Redrawing the entry of the last weapon: a scan by identity, then its labels.
void BM_RefreshLastOfLongBag(benchmark::State& state) {
    LongBag game(state.range(0));
    EquipmentPanel& list = game.List();
    const std::shared_ptr<EquipmentConfig> last = UserConfig::Instance().EquipmentList().back();
    for (auto _ : state) list.RefreshEquipmentPrefab(last);
}
BENCHMARK(BM_RefreshLastOfLongBag)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
