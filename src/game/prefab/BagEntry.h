#pragma once
#include <memory>
#include <utility>

#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/Text.h"

// An entry of one of the bag's lists: it keeps the profile's record itself, writes the record's
// name and its own labels whenever it is given one, and a tap on t_Btn opens the record's detail
// panel. The weapon, technique, prop and pill entries derive from it.
template <class Record, class Base = engine::Behaviour>
class BagEntry : public Base {
public:
    void Awake() override {
        t_Btn->AddListener([this] { OpenDetail(record_); });
    }

    // Set by the template.
    engine::Text* name_Txt = nullptr;
    engine::Button* t_Btn = nullptr;

protected:
    const std::shared_ptr<Record>& record() const { return record_; }
    void SetRecord(std::shared_ptr<Record> record) {
        record_ = std::move(record);
        name_Txt->text = record_->name.value_or("");
        Draw(*record_);
    }

    // Writes the entry's labels but the name from `record`.
    virtual void Draw(const Record& record) = 0;
    // Shows the detail panel of `record`.
    virtual void OpenDetail(const std::shared_ptr<Record>& record) = 0;

private:
    std::shared_ptr<Record> record_;
};
