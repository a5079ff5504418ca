#pragma once
#include <memory>
#include <string>

#include "game/config/DanConfig.h"
#include "game/config/PropConfig.h"

// The one pill or stone an action spends, found by name among the profile's stacks: when none is
// held, the refusal saying so has been shown and it is false; else Spend() takes the one (its
// bag entry redrawn or removed). The role, spirit, weapon, technique and artefact panels use it.
class OneToSpend {
public:
    // The pill stack named `name`; when none is held it shows `missing`, by default "<name>不足".
    static OneToSpend Pill(const std::string& name);
    static OneToSpend Pill(const std::string& name, const std::string& missing);
    // The prop stack named `name`, likewise.
    static OneToSpend Stone(const std::string& name);
    static OneToSpend Stone(const std::string& name, const std::string& missing);

    explicit operator bool() const { return pill_ || stone_; }
    // Takes one from the stack found; nothing when none was.
    void Spend() const;

private:
    OneToSpend(std::shared_ptr<DanConfig> pill, std::shared_ptr<PropConfig> stone);
    // `found`, after showing `missing` when it holds nothing.
    static OneToSpend Found(OneToSpend found, const std::string& missing);

    std::shared_ptr<DanConfig> pill_;
    std::shared_ptr<PropConfig> stone_;
};
