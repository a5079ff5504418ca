/*
 * Builds a constitution row from its four values, moving the texts in to spare a copy.
 */
#include "game/config/ConstitutionConfig.h"

#include <utility>

ConstitutionConfig::ConstitutionConfig(std::optional<std::string> id, ConstitutionType type,
                                       std::optional<std::string> introduce, int32_t value)
    : id(std::move(id)), type(type), introduce(std::move(introduce)), value(value) {}
