#pragma once
#include <memory>
#include <vector>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/config/SpiritConfig.h"
#include "game/panel/BasePanel.h"

class SpiritPrefab;

// The spirit list: an entry for each spirit of the profile, the capacity label, and a spirit
// bought for diamonds. The profile fills it at start-up and keeps it current; the navigation bar shows it.
class SpiritPanel : public BasePanel {
public:
    // The spirit list of the panel manager, or null while there is no panel manager (a profile
    // without a scene); the profile's operations refresh it through this.
    static SpiritPanel* Find();

    PanelType panelType() const override { return PanelType::Spirit; }
    void Show() override { gameObject().SetActive(true); }
    void Hide() override { gameObject().SetActive(false); }

    void Awake() override;

    // An entry for each spirit, in order, and the list area shown when there is one.
    void Init(const std::vector<std::shared_ptr<SpiritConfig>>& configs);
    // Appends an entry for the spirit; the list area replaces the placeholder.
    void AddSpiritPrefab(const std::shared_ptr<SpiritConfig>& spiritConfig);
    // Redraws the entry of this very record, if it has one.
    void RefreshSpiritPrefab(const std::shared_ptr<SpiritConfig>& spiritConfig);
    // Removes the entry of this very record, if it has one; the list area stays shown.
    void DestroyPrefab(const std::shared_ptr<SpiritConfig>& spiritConfig);

    // Set by the scene.
    engine::Text* capacity_Txt = nullptr;
    engine::GameObject* content = nullptr;
    engine::Template prefab;
    engine::GameObject* root1 = nullptr;  // the list area, shown once there are entries
    engine::GameObject* root2 = nullptr;  // the placeholder of an empty list
    engine::Button* buy_Btn = nullptr;

private:
    void UpdateCapacity();
    void ShowListArea();
    // Buys a spirit when the diamonds and the room allow.
    void BuySpirit();
    std::vector<SpiritPrefab*>::iterator EntryOf(const std::shared_ptr<SpiritConfig>& spiritConfig);

    std::vector<SpiritPrefab*> spiritPrefabs;  // the entries, in order
};
