#pragma once
#include <memory>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/panel/BasePanel.h"
#include "game/manager/UIManager.h"
#include "game/panel/ListPanel.h"
#include "game/prefab/SpiritPrefab.h"

// The spirit list: an entry for each spirit of the profile, the capacity label, and a spirit
// bought for diamonds. The profile fills it at start-up and keeps it current; the navigation
// bar shows it. Unlike the bag's lists it keeps its list area shown when the last spirit goes.
class SpiritPanel
    : public ListPanel<SpiritPrefab, &SpiritPrefab::GetSpiritConfig, &SpiritPrefab::SetSpiritConfig, BasePanel> {
public:
    SpiritPanel() : ListPanel(content, prefab) {}

    // The spirit list of the scene's panel manager, or null while there is none.
    static SpiritPanel* Find() { return UIManager::Find<SpiritPanel>(PanelType::Spirit); }

    PanelType panelType() const override { return PanelType::Spirit; }

    void Awake() override;

    // An entry for each spirit, in order, then the capacity.
    void Init(const std::vector<RecordPtr>& configs);
    void AddSpiritPrefab(const RecordPtr& spiritConfig);
    void RefreshSpiritPrefab(const RecordPtr& spiritConfig) { Refresh(spiritConfig); }
    void DestroyPrefab(const RecordPtr& spiritConfig);

    // Set by the scene, with root1 and root2.
    engine::Text* capacity_Txt = nullptr;
    engine::GameObject* content = nullptr;
    engine::Template prefab;
    engine::Button* buy_Btn = nullptr;

private:
    // "容量:{0}/100" with the number of entries.
    void UpdateCapacity();
    // Buys a spirit when the diamonds and the room allow.
    void BuySpirit();
};
