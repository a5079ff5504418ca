#pragma once
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Text.h"
#include "scene/TextStyle.h"
#include "scene/Theme.h"

// One row of a widget's table: the control's object name, its caption (a button's or a tab's text,
// a label's first text, a field's hint) and the component field the widget wires it into; a
// null field builds the control unwired. Every shared widget of src/scene takes a table of them:
//
//     constexpr ButtonField<DownPanel> kTabs[] = {
//         {"map_Btn", "地图", &DownPanel::map_Btn},
//         {"bag_Btn", "背包", &DownPanel::bag_Btn},
//     };
//
// `style` is how a label shows; buttons take their look from the widget.
template <class Owner, class Control>
struct Field {
    const char* name;
    const char* caption;
    Control* Owner::*field = nullptr;
    TextStyle style = Theme::kValueText;

    // Puts the built control into the owner's field, when there is one.
    void Wire(Owner& owner, Control& control) const {
        if (field) owner.*field = &control;
    }
};

template <class Owner>
using ButtonField = Field<Owner, engine::Button>;
template <class Owner>
using LabelField = Field<Owner, engine::Text>;
template <class Owner>
using TextInputField = Field<Owner, engine::InputField>;
template <class Owner>
using ObjectField = Field<Owner, engine::GameObject>;
