#include "game/panel/panel1/StartPanel.h"

#include "engine/GameObject.h"

void StartPanel::Start() {
    start_Btn->AddListener([this] { gameObject().SetActive(false); });
}
