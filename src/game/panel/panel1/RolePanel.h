#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/config/RoleConfig.h"
#include "game/panel/BasePanel.h"

// The character sheet: the profile's role record in ten labels, and the six ways it grows outside
// battle (experience pills, breakthrough, passive level, soul, constitution, cultivation pills).
// The navigation bar shows it; the pill panels and the cave's daily claim write the record again.
class RolePanel : public BasePanel {
public:
    static inline const std::string PILL_NOT_ENOUGH_MSG = "丹药不足";

    // The character's level, experience and realm as the sheet writes them; the home card and the
    // title screen write them the same way.
    static std::string GradeText(const RoleConfig& role);
    static std::string EpText(const RoleConfig& role);
    static std::string StateText(const RoleConfig& role);

    PanelType panelType() const override { return PanelType::Role; }

    // The first showing binds the six buttons.
    void Awake() override;

    const std::shared_ptr<RoleConfig>& GetRoleConfig() const { return roleConfig; }
    // Stores the record (never a copy) and refreshes every label.
    void SetRoleConfig(std::shared_ptr<RoleConfig> role);

    // Set by the scene.
    engine::Text* name_Txt = nullptr;
    engine::Text* grade_Txt = nullptr;
    engine::Text* aggressivity_Txt = nullptr;
    engine::Text* ep_Txt = nullptr;
    engine::Text* state_Txt = nullptr;
    engine::Text* passive_Txt = nullptr;
    engine::Text* soul_Txt = nullptr;
    engine::Text* con_Txt = nullptr;
    engine::Text* cul_Txt = nullptr;
    engine::Text* passivegold_Txt = nullptr;
    engine::Button* ep_Btn = nullptr;
    engine::Button* state_Btn = nullptr;
    engine::Button* passive_up_Btn = nullptr;
    engine::Button* soul_up_Btn = nullptr;
    engine::Button* con_up_Btn = nullptr;
    engine::Button* cul_up_Btn = nullptr;

private:
    void RefreshLabels();

    void OnEp();
    void OnState();
    void OnPassiveUp();
    void OnSoulUp();
    void OnConUp();
    void OnCulUp();

    std::shared_ptr<RoleConfig> roleConfig;
};
