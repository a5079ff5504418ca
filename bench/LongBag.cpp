#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>
#include <string>

#include "RunningGame.h"
#include "SoftwareOutput.h"
#include "front/canvas/CanvasPlacement.h"
#include "front/sdl/FontLocator.h"
#include "front/sdl/FontSet.h"
#include "front/sdl/SceneRenderer.h"
#include "game/config/UserConfig.h"
#include "game/manager/UIManager.h"
#include "game/panel/panel1/BagPanel.h"

// A bag of weapons (10, 1000, and for the game's own frame 10,000), each of its own id and so each its own entry: a frame with the
// list shown, the game's part alone, then drawn as the window draws it (where it changed) and drawn
// whole; and the redraw of the list's last entry, which is found by a scan.
namespace {

constexpr float kFrame = 1.0f / 60;

// The running game with a bag of `weapons` weapons laid out as a start from the save lays it out
// (no floating message announces them, so none rises over the frames measured), the bag open.
class LongBag : public RunningGame {
public:
    explicit LongBag(int64_t weapons) {
        const auto& table = JsonManager::Instance().EquipmentConfigs();
        auto& owned = UserConfig::Instance().GetUserInfo().equipment_list;
        for (int64_t i = 0; i < weapons; ++i) {
            auto weapon = std::make_shared<EquipmentConfig>(*table[i % table.size()]);
            weapon->id = "weapon-" + std::to_string(i);
            owned.push_back(std::move(weapon));
        }
        List().Init(owned);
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
BENCHMARK(BM_FrameWithLongBagShown)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Frames of the long bag ticked, placed and handed to `draw` with a software renderer at the
// window's starting size, as the window's own frame goes.
template <class Draw>
void TickPlaceAndDraw(benchmark::State& state, Draw&& draw) {
    LongBag game(state.range(0));
    SoftwareOutput output(540);
    FontSet fonts(FontLocator::Find({}));
    SceneRenderer drawer(output.renderer(), fonts);
    for (auto _ : state) {
        game.scene.Tick(kFrame);
        draw(drawer, CanvasPlacement::Place(game.scene.root()));
    }
}

// The same frame placed and drawn as the window draws it, frame after frame: only where the
// picture changed since the frame before (with the bag standing still, next to nothing).
void BM_DrawnFrameWithLongBagShown(benchmark::State& state) {
    int64_t drawnFrames = 0;
    TickPlaceAndDraw(state, [&drawnFrames](SceneRenderer& drawer, const std::vector<Placement>& placed) {
        if (!drawer.DrawChanges(placed, {}, false).empty()) ++drawnFrames;
    });
    state.counters["drawn_frames"] =
        benchmark::Counter(static_cast<double>(drawnFrames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DrawnFrameWithLongBagShown)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same frame with its whole picture drawn anew, as the window draws it when the picture was
// lost (uncovered or resized) and as a screenshot draws it: only the rows in view are drawn.
void BM_WholeRedrawWithLongBagShown(benchmark::State& state) {
    size_t placedCount = 0;
    TickPlaceAndDraw(state, [&placedCount](SceneRenderer& drawer, const std::vector<Placement>& placed) {
        drawer.Draw(placed, {}, false);
        placedCount = placed.size();
    });
    state.counters["placed"] = static_cast<double>(placedCount);
}
BENCHMARK(BM_WholeRedrawWithLongBagShown)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Redrawing the entry of the last weapon: a scan by identity, then its labels.
void BM_RefreshLastOfLongBag(benchmark::State& state) {
    LongBag game(state.range(0));
    EquipmentPanel& list = game.List();
    const std::shared_ptr<EquipmentConfig> last = UserConfig::Instance().EquipmentList().back();
    for (auto _ : state) list.RefreshEquipmentPrefab(last);
}
BENCHMARK(BM_RefreshLastOfLongBag)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
