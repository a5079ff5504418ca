#pragma once
#include <optional>
#include <string>

#include "engine/Scene.h"
#include "front/canvas/PointerInput.h"
#include "front/headless/Driver.h"
#include "front/web/CanvasDrawer.h"
#include "front/web/WebAudio.h"

// The game in a browser page: boots the scene, runs a frame at each of the page's animation
// frames (none while the tab is hidden), draws it on the page's canvas, plays its sound, feeds it
// the player's pointer and keys, and reports the lifecycle as a phone does: a hidden tab pauses the game, which
// saves, and showing it again resumes. Driven, the page's driver commands alone advance game time
// and frames only draw; the browser tests play it so. WebMain makes one for the page.
class WebGame {
public:
    // Boots the game; throws the start's error when the save file cannot be used.
    explicit WebGame(bool driven);
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    // One animation frame at the page's clock, in milliseconds; whether it drew.
    bool Frame(double nowMs);
    void SetVisible(bool visible);
    // The save file is being replaced from outside: the game stops for good, saving nothing more.
    void Retire() { retired_ = true; }
    bool retired() const { return retired_; }

    // A point in the canvas element's pixels, as a canvas point.
    CanvasPoint FromPixels(float x, float y) const { return drawer_.ToCanvas(x, y); }
    PointerInput& pointer() { return pointer_; }
    WebAudio& audio() { return audio_; }
    Driver& driver() { return driver_; }
    engine::Scene& scene() { return scene_; }

private:
    engine::Scene scene_;
    Driver driver_{scene_};
    PointerInput pointer_{scene_.root()};
    CanvasDrawer drawer_;
    WebAudio audio_;
    const bool driven_;
    bool visible_ = true;
    bool retired_ = false;
    std::optional<double> lastFrameMs_;
};
