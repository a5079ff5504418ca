#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

// One frame of a scene shaped like the game's: 500 objects in panels with rows of entries, 100 of
// the entries carrying a behaviour that counts its Updates and fixed steps.
namespace {

class Counter : public engine::Behaviour {
public:
    void FixedUpdate() override { ++steps; }
    void Update() override { ++frames; }
    int64_t steps = 0;
    int64_t frames = 0;
};

constexpr int kPanels = 20;
constexpr int kEntriesPerPanel = 12;    // each entry has a label: 20 * (1 + 12 * 2) = 500 objects
constexpr int kBehavioursPerPanel = 5;  // 100 behaviours

void BuildTree(engine::Scene& scene) {
    for (int p = 0; p < kPanels; ++p) {
        engine::GameObject& panel = scene.root().CreateChild("panel" + std::to_string(p));
        for (int e = 0; e < kEntriesPerPanel; ++e) {
            engine::GameObject& entry = panel.CreateChild("entry");
            entry.CreateChild("label");
            if (e < kBehavioursPerPanel) entry.AddComponent<Counter>();
        }
    }
}

void BM_SceneTick(benchmark::State& state) {
    engine::Scene scene;
    BuildTree(scene);
    int behaviours = 0;
    scene.ForEachObject([&](engine::GameObject& object) { behaviours += object.GetComponent<Counter>() != nullptr; });
    int objects = -1;  // not the root
    scene.ForEachObject([&](engine::GameObject&) { ++objects; });
    scene.Tick(0);
    for (auto _ : state) scene.Tick(1 / 60.0f);
    state.counters["objects"] = objects;
    state.counters["behaviours"] = behaviours;
}
BENCHMARK(BM_SceneTick);

}  // namespace
