#include "front/web/WebGame.h"

#include <emscripten.h>

#include "engine/Application.h"
#include "engine/Guarded.h"
#include "engine/InputField.h"
#include "engine/Layout.h"
#include "front/canvas/ControlLook.h"
#include "scene/GameBoot.h"
#include "scene/PanelReveal.h"

// The page shows its text entry over the field being edited (its canvas rectangle), which brings
// up a phone's keyboard, and hides it when editing ends.
// The page's JavaScript below stays as written: the C++ formatter would break its operators.
// clang-format off
EM_JS(void, xiuxian_page_edit, (int editing, float x, float y, float w, float h), {
    if (Module.editText) Module.editText(editing !== 0, [ x, y, w, h ]);
});
// clang-format on

namespace {

// Of each animation frame, the milliseconds spent rendering the game's clips until they are all
// done: a small share of a 60 Hz frame.
constexpr double kSoundRenderMs = 3;

}  // namespace

WebGame::WebGame(bool driven) : driven_(driven) {
    BootGame(scene_);
    pointer_.SetFocusListener([](engine::InputField* field) {
        const engine::Rect box = field ? engine::Layout::CanvasRect(field->gameObject()) : engine::Rect{};
        xiuxian_page_edit(field != nullptr, box.x, box.y, box.w, box.h);
    });
}

bool WebGame::Frame(double nowMs) {
    if (retired_) return false;
    if (driven_) {
        // No frame has run since the driver's last command: stand the panel on show in its place
        // and lay out what the command changed, as the desktop's screenshot does.
        PanelReveal::SettleAll(scene_);
        engine::Layout::Arrange(scene_.root());
    } else {
        const double dt = lastFrameMs_ ? (nowMs - *lastFrameMs_) / 1000 : 0;
        lastFrameMs_ = nowMs;
        if (engine::Guarded([this, dt] { scene_.Tick(static_cast<float>(dt)); })) {
            retired_ = true;
            return false;
        }
    }
    const std::vector<Placement> placed = CanvasPlacement::Place(scene_.root());
    pointer_.Forget(placed);
    const PointerLook look = pointer_.look();
    const bool caretShown = look.focused && static_cast<long long>(nowMs / ControlLook::kCaretBlinkMs) % 2 == 0;
    const bool drew = drawer_.Draw(placed, look, caretShown);
    audio_.RenderAhead(kSoundRenderMs);
    return drew;
}

void WebGame::SetVisible(bool visible) {
    if (retired_ || visible == visible_) return;
    visible_ = visible;
    // Time spent hidden is not played: the first frame back starts the clock again.
    lastFrameMs_.reset();
    audio_.SetVisible(visible);
    engine::Guarded([visible] { engine::Application::Pause(!visible); });
}
