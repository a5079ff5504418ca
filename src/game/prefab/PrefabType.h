#pragma once
#include <cstdint>
#include <string>

// The kinds of list entry that report what they list: map, technique and weapon entries.
// Read through BasePrefab and IPrefab.
enum class PrefabType : int32_t {
    Map,
    Skill,
    Equipment,
};

// The member name, or the number for a value outside the members.
std::string DisplayName(PrefabType type);
