#pragma once
#include "engine/Text.h"
#include "game/panel/Outlook.h"

// Where the day's small rewards stand, under the other panel's buttons: whether today is signed
// in (by the device's calendar), the adverts left today, the offline time gathered and whether it
// can be collected yet. The scene puts it on the other panel.
class OtherOutlook : public Outlook {
public:
    void Refresh() override;

    // Set by the scene.
    engine::Text* signin_Txt = nullptr;
    engine::Text* adverts_Txt = nullptr;
    engine::Text* offline_Txt = nullptr;
    engine::Text* collect_Txt = nullptr;
};
