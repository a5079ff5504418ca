/*
 * Turns the typed text into a count and passes it to the derived panel: a change of the text
 * redraws the preview, and a press of the confirm button runs the derived action once the count
 * has proved to be above 0.
 */
#include "game/panel/panel3/AmountPanel.h"

#include "game/panel/panel3/AmountCount.h"
#include "game/tool/Refuse.h"

void AmountPanel::Show() {
    inputField->SetText("");
    BasePanel::Show();
}

void AmountPanel::Awake() {
    inputField->AddValueChangedListener([this](const std::string& text) { OnTextChanged(text); });
    ConfirmButton().AddListener([this] { OnConfirm(); });
    back_Btn->AddListener([this] { Back(); });
}

void AmountPanel::OnTextChanged(const std::string& text) { ShowPreview(AmountCount::Read(text).Positive()); }

void AmountPanel::OnConfirm() {
    const AmountCount typed = AmountCount::Read(inputField->text());
    if (typed.kind() == AmountCount::Kind::Empty) return Refuse(INPUT_EMPTY_MSG);
    if (typed.kind() == AmountCount::Kind::Minus) return;
    // Unreadable text counts 0 here: refused like a count of 0 or below.
    if (typed.Positive() == 0) return Refuse(INPUT_ERROR_MSG);
    // A false return leaves the typed count in place, so the player can correct it.
    if (Confirm(typed.count())) inputField->SetText("");
}
