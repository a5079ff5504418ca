#pragma once
#include <memory>
#include <string>

#include "game/config/UserConfig.h"
#include "game/guide/HoldingLines.h"
#include "game/guide/HoldingsLook.h"
#include "game/rules/Means.h"
#include "scene/AmountDialog.h"
#include "scene/ScreenContext.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"

// A pill-feeding panel is the amount dialog over the panel area: the fed record's name as its
// title, the count of pills, the yield preview, the pills held, and use (muted above them) and
// back, over the panel it was opened from. The role and spirit screens build their pill panels with it.
template <class Panel>
void AddPillPanel(const ScreenContext& context, engine::GameObject& openedFrom, const char* name,
                  const std::string& pill, const char* use) {
    auto object = Widgets::ClearPanelRoot(name);
    auto& panel = object->template AddComponent<Panel>();
    const std::string hint = use + pill + "的数量";
    engine::Text& held = AmountDialog::Build(*object, panel, openedFrom,
                                             {
                                                 .title = {"name_Txt", "", &Panel::name_Txt},
                                                 .amount = {"inputField", hint.c_str(), &Panel::inputField},
                                                 .preview = {"get_Txt", "", &Panel::get_Txt, Theme::kAccentText},
                                                 .confirm = {"use_Btn", use, &Panel::use_Btn},
                                                 .cancel = {"back_Btn", "返回", &Panel::back_Btn},
                                             });
    object->template AddComponent<HoldingsLook>().Add(held, [&pill, verb = std::string(use)] {
        return HoldingLines::Pills(Means::PillsHeld(UserConfig::Instance(), pill), verb);
    });
    AmountDialog::MuteAbove(*object, *panel.inputField, *panel.use_Btn,
                            [&pill] { return Means::PillsHeld(UserConfig::Instance(), pill); });
    context.AddPanel(std::move(object));
}
