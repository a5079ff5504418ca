#pragma once
#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/prefab/BagEntry.h"
#include "game/prefab/BasePrefab.h"
#include "game/tool/ItemTexts.h"

// The entry of an item one of which is in use, a weapon or a technique: its name and the seal of
// its kind in its grade's colour, a mark while it is the one in use, and its level.
// EquipmentPrefab and SkillPrefab say what their record shows there.
template <class Record>
class InUseEntry : public BagEntry<Record, BasePrefab> {
public:
    // Set by the template.
    engine::GameObject* seal = nullptr;
    engine::Text* equip_Txt = nullptr;
    engine::Text* grade_Txt = nullptr;

protected:
    // The mark while in use (empty otherwise), the level text, and the grade whose colour the
    // name and the seal take.
    void DrawUse(const std::string& mark, const std::string& level, int32_t colourGrade) {
        equip_Txt->text = mark;
        grade_Txt->text = level;
        if (const auto color = ItemTexts::GradeColor(colourGrade)) this->name_Txt->color = *color;
        ItemTexts::TintSeal(seal, colourGrade);
    }
};
