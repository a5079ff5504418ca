#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/config/JsonRecord.h"

// Writes records as compact JSON by walking each record's field list: keys in declaration
// order, enumerations as integers, absent references and null texts as null, UTF-8 unescaped.
// The save file and the driver's profile dump are written through it.
class JsonWriter {
public:
    template <class T>
    static std::string Write(const T& value) {
        return ToJson(value).dump(-1, ' ', false);
    }

    template <class T>
    static nlohmann::ordered_json ToJson(const T& value) {
        if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> || std::is_same_v<T, bool>) {
            return value;
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
        } else if constexpr (std::is_enum_v<T>) {
            static_assert(std::is_same_v<std::underlying_type_t<T>, int32_t>);
            return static_cast<int32_t>(value);
        } else if constexpr (IsSharedPtr<T>::value) {
            return value ? ToJson(*value) : nlohmann::ordered_json(nullptr);
        } else if constexpr (IsVector<T>::value) {
            nlohmann::ordered_json list = nlohmann::ordered_json::array();
            for (const auto& item : value) list.push_back(ToJson(item));
            return list;
        } else {
            static_assert(JsonRecord<T>, "a field type the JSON writer does not know");
            nlohmann::ordered_json object = nlohmann::ordered_json::object();
            JsonWriter writer(object);
            T::Fields(writer, value);
            return object;
        }
    }

    // One field of the record being written; called by the record's Fields.
    template <class T>
    void operator()(std::string_view key, const T& field) {
        object_.emplace(std::string(key), ToJson(field));
    }

private:
    explicit JsonWriter(nlohmann::ordered_json& object) : object_(object) {}

    nlohmann::ordered_json& object_;
};
