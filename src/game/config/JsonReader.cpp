/*
 * Does the reader's type-independent work: parsing, key matching, range-checked conversions and
 * error text. The header's templated walk finds each field through FindKey, converts its value
 * with the Read functions and keeps keys and list indices on path_ as it descends. Fail builds the
 * location in its message from that path, so path_ must describe the value in hand whenever a
 * conversion or a shape check runs. A mismatch leaves by exception, with no fallback value.
 */
#include "game/config/JsonReader.h"

#include <limits>
#include <stdexcept>

#include "engine/JsonText.h"
#include "engine/TextExcerpt.h"

namespace {

// Bytes outside A to Z pass unchanged, including those of multi-byte UTF-8 characters, so such
// characters match only byte for byte.
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

}  // namespace

nlohmann::json JsonReader::ParseDocument(std::string_view text, std::string_view source,
                                         std::vector<std::string>* duplicated) {
    try {
        return engine::JsonText::Parse(text, duplicated);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string(source) + ": " + error.what());
    }
}

// A key differing only in case counts as taken even when FindKey read an exact one beside it:
// "Grade" next to "grade" is not reported as unknown.
bool JsonReader::TakenByAField(std::string_view key, const std::vector<std::string_view>& fields) {
    for (std::string_view field : fields) {
        if (field == key) return true;
    }
    for (std::string_view field : fields) {
        if (EqualIgnoringAsciiCase(field, key)) return true;
    }
    return false;
}

// The exact key wins over a case variant whatever their order. The result points into `object`, so
// it is valid only while that document lives.
const nlohmann::json* JsonReader::FindKey(const nlohmann::json& object, std::string_view key) {
    const auto exact = object.find(key);
    if (exact != object.end()) return &*exact;
    for (const auto& [name, value] : object.items()) {
        if (EqualIgnoringAsciiCase(name, key)) return &value;
    }
    return nullptr;
}

int32_t JsonReader::ReadInt32(const nlohmann::json& json) const {
    if (json.is_number_integer()) {
        // The parser stores non-negative integers as unsigned, so each form needs its own range
        // check: 2147483648 fails here, while -5 takes the signed branch. A number such as 5.0 is
        // a float and is refused.
        if (json.is_number_unsigned()) {
            if (json.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
                return static_cast<int32_t>(json.get<uint64_t>());
            }
        } else {
            const int64_t value = json.get<int64_t>();
            if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max()) {
                return static_cast<int32_t>(value);
            }
        }
    }
    Fail("a 32-bit integer", json);
}

int64_t JsonReader::ReadInt64(const nlohmann::json& json) const {
    if (json.is_number_integer()) {
        if (!json.is_number_unsigned()) return json.get<int64_t>();
        // Without this check a value above 9223372036854775807 would turn negative in the cast.
        if (json.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            return static_cast<int64_t>(json.get<uint64_t>());
        }
    }
    Fail("a 64-bit integer", json);
}

bool JsonReader::ReadBool(const nlohmann::json& json) const {
    if (!json.is_boolean()) Fail("true or false", json);
    return json.get<bool>();
}

std::optional<std::string> JsonReader::ReadText(const nlohmann::json& json) const {
    if (json.is_null()) return std::nullopt;
    if (!json.is_string()) Fail("a text or null", json);
    return json.get<std::string>();
}

void JsonReader::ExpectObject(const nlohmann::json& json) const {
    if (!json.is_object()) Fail("an object", json);
}

void JsonReader::ExpectArray(const nlohmann::json& json) const {
    if (!json.is_array()) Fail("an array", json);
}

void JsonReader::Fail(std::string_view expected, const nlohmann::json& found) const {
    std::string shown;
    if (found.is_object() || found.is_array() || found.is_null()) {
        shown = found.type_name();
    } else {
        // Replacing invalid UTF-8 keeps dump from throwing its own error, which would hide the
        // mismatch being reported.
        shown = engine::TextExcerpt::Of(found.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), 40);
    }
    throw std::runtime_error(source_ + ": " + Place() + "expected " + std::string(expected) + ", found " + shown);
}

std::string JsonReader::KeyPath() const {
    std::string key;
    // A leading index is the table row, which Place prints as "record N"; the path 3, enemy, hp
    // gives "enemy.hp" here.
    const size_t first = !path_.empty() && std::holds_alternative<size_t>(path_.front()) ? 1 : 0;
    for (size_t i = first; i < path_.size(); ++i) {
        if (std::holds_alternative<size_t>(path_[i])) {
            key += "[" + std::to_string(std::get<size_t>(path_[i])) + "]";
        } else {
            if (!key.empty()) key += ".";
            key += std::get<std::string>(path_[i]);
        }
    }
    return key;
}

// "record 3, key "enemy.hp": " for a table row, "key "roleconfig.grade": " inside one record.
std::string JsonReader::Place() const {
    std::string place;
    if (!path_.empty() && std::holds_alternative<size_t>(path_.front()))
        place = "record " + std::to_string(std::get<size_t>(path_.front()));
    const std::string key = KeyPath();
    if (!key.empty()) place += (place.empty() ? "" : ", ") + std::string("key \"") + key + "\"";
    return place.empty() ? place : place + ": ";
}
