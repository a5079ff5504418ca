#include "game/config/SectConfig.h"

#include <utility>

SectConfig::SectConfig(std::optional<std::string> name, int32_t grade, int32_t person, int32_t maxgrade,
                       int32_t refineamount, int32_t temp, int32_t gold, std::optional<std::string> introduce,
                       std::shared_ptr<CaveConfig> cave)
    : name(std::move(name)),
      grade(grade),
      person(person),
      maxgrade(maxgrade),
      refineamount(refineamount),
      temp(temp),
      gold(gold),
      introduce(std::move(introduce)),
      cave(std::move(cave)) {}

SectConfig::SectConfig(const SectConfig& sect)
    : name(sect.name),
      grade(sect.grade),
      person(sect.person),
      maxgrade(sect.maxgrade),
      refineamount(sect.refineamount),
      temp(sect.temp),
      gold(sect.gold),
      introduce(sect.introduce),
      cave(sect.cave) {}

void SectConfig::UpGrade() {
    const int32_t g = grade;
    grade = g + 1;
    gold = g * g * 21 + 100;
}

int32_t SectConfig::GetValue() const { return grade * temp; }
