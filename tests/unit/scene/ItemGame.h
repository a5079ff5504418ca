#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/manager/JsonManager.h"
#include "game/manager/UIManager.h"
#include "game/panel/panel1/BagPanel.h"
#include "game/tool/ConstValue.h"
#include "unit/scene/CombatGame.h"

// A booted game for the bag and the item panels: owned copies of table records, the game saved
// with a changed profile and started again from that file (so the bag is filled from it as at a
// real start), and the bag opened past the start screen.
class ItemGame : public CombatGame {
protected:
    using Weapon = std::shared_ptr<EquipmentConfig>;
    using Technique = std::shared_ptr<SkillConfig>;
    using Prop = std::shared_ptr<PropConfig>;
    using Pill = std::shared_ptr<DanConfig>;

    // An owned copy of row `row` of a game table holding `amount`.
    template <class Record>
    static std::shared_ptr<Record> Owned(const std::vector<std::shared_ptr<Record>>& table, size_t row,
                                         int32_t amount) {
        auto item = std::make_shared<Record>(*table.at(row));
        item->amount = amount;
        return item;
    }
    static Weapon OwnedWeapon(size_t row, int32_t amount = 1) {
        return Owned(JsonManager::Instance().EquipmentConfigs(), row, amount);
    }
    static Technique OwnedTechnique(size_t row, int32_t amount = 1) {
        return Owned(JsonManager::Instance().SkillConfigs(), row, amount);
    }
    // The row of a game table that holds the record of that name.
    template <class Record>
    static size_t RowNamed(const std::vector<std::shared_ptr<Record>>& table, const std::string& name) {
        for (size_t row = 0; row < table.size(); ++row)
            if (table[row]->name == name) return row;
        throw std::runtime_error("no record named " + name);
    }
    // An owned stack of the prop of that name.
    static Prop OwnedProp(const std::string& name, int32_t amount) {
        const auto& table = JsonManager::Instance().PropConfigs();
        return Owned(table, RowNamed(table, name), amount);
    }
    static Pill OwnedPill(size_t row, int32_t amount) {
        return Owned(JsonManager::Instance().DanConfigs(), row, amount);
    }

    // A bag of one of each kind: the first weapon, technique and pill of their tables, and a wash stone.
    static void OwnOneOfEachKind(UserInfo& info) {
        info.equipment_list = {OwnedWeapon(0)};
        info.skill_List = {OwnedTechnique(0)};
        info.prop_list = {OwnedProp(ConstValue::WASHSTONE_PROP, 1)};
        info.dan_List = {OwnedPill(0, 1)};
    }

    // Saves the game changed by `edit` and starts it again from the file, as a later run would.
    void RestartWith(const std::function<void(UserInfo&)>& edit) {
        edit(Info());
        Profile().Save();
        Restart();
    }

    void OpenBag() {
        Tap("StartPanel/start_Btn");
        Tap("DownPanel/bag_Btn");
    }
    BagPanel& Bag() { return UIManager::Instance()->GetPanel<BagPanel>(PanelType::Bag); }

    // The texts of one label of every entry of a list, in order.
    std::vector<std::string> Column(const std::string& content, const std::string& label) {
        std::vector<std::string> texts;
        for (const auto& entry : Object(content).children())
            texts.push_back(entry->Find(label)->GetComponent<engine::Text>()->text);
        return texts;
    }
};
