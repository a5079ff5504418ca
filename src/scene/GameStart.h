#pragma once
#include <memory>

#include "engine/Scene.h"
#include "game/tool/NetDateRequest.h"

// The game's start in its two halves, so that a window draws while the date server is asked:
// building (fresh tables and profile, every object of the game under the scene's root, the scene
// registered for pause events, the start's network date asked on the worker), then, once that
// date is in, the scene's first frame (0 s), which brings up the profile stamped with it. BootGame
// runs both, waiting between them; the window draws the built screens meanwhile.
class GameStart {
public:
    // Builds; the scene must be empty. Tables that fail any check of `tables check` stop it with
    // a TableError before anything is built.
    explicit GameStart(engine::Scene& scene);

    // Whether the start's network date is in: the server answered, failed or ran out of time.
    bool Ready() const { return date_->answered(); }
    // The first frame, on that date; call once Ready. A save file the profile cannot be built from
    // stops it with the error.
    void Run();

private:
    engine::Scene& scene_;
    std::shared_ptr<const NetDateRequest> date_;
};
