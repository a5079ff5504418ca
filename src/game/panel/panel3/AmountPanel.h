#pragma once
#include <cstdint>
#include <string>

#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/Text.h"
#include "game/panel/BasePanel.h"

// The amount-entry panels' shared form: a record's name, a count typed into an input, a preview
// redrawn on every change, a confirm button and a back button. The pill-feeding panels and the
// refining and sect-shop amount panels derive from it.
//
// A new amount panel:
// - derives from it, answers panelType(), and declares its own preview label and confirm button
//   under the names its screen uses (get_Txt and use_Btn, gold_Txt and buy_Btn, ...);
// - returns that button from ConfirmButton();
// - draws its preview in ShowPreview(count): count is above 0 for a usable count and 0 for
//   everything else (empty text, "-", a count of 0 or below, text that is no 32-bit count);
// - does its own checks and its action in Confirm(count), which only runs for a count above 0
//   and returns true when the action was done (the input is then cleared). Before it, this class
//   refuses empty text with INPUT_EMPTY_MSG, ignores "-" silently, and refuses a count of 0 or
//   below and any text that is not an optional minus and digits fitting in 32 bits with
//   INPUT_ERROR_MSG: none of those change anything;
// - leaves in Back().
// Show() clears the input (which redraws the preview for 0) and activates the panel; the input and
// the two buttons are bound on the first showing. Writing the panel's record is the panel's own.
class AmountPanel : public BasePanel {
public:
    static inline const std::string INPUT_EMPTY_MSG = "输入为空";
    static inline const std::string INPUT_ERROR_MSG = "输入错误";

    void Show() override;
    void Awake() override;

    // Set by the scene; the preview label and the confirm button are the derived panel's.
    engine::Text* name_Txt = nullptr;
    engine::InputField* inputField = nullptr;
    engine::Button* back_Btn = nullptr;

protected:
    virtual engine::Button& ConfirmButton() = 0;
    virtual void ShowPreview(int32_t count) = 0;
    virtual bool Confirm(int32_t count) = 0;
    virtual void Back() = 0;

private:
    void OnTextChanged(const std::string& text);
    void OnConfirm();
};
