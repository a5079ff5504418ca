#include "scene/GameBoot.h"

#include <chrono>
#include <thread>

#include "engine/BackgroundWork.h"
#include "engine/MainThread.h"
#include "scene/GameStart.h"

void BootGame(engine::Scene& scene) {
    GameStart start(scene);
    while (!start.Ready()) {
        engine::BackgroundWork::AwaitInFlight();
        if (start.Ready()) break;
        // Nothing in flight and no date yet: in the browser, which has no threads, the worker's
        // work waits among the posted work; elsewhere the answer is a moment late.
        engine::MainThread::RunPosted();
        if (start.Ready()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    start.Run();
}
