#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/config/InUseFlag.h"
#include "game/config/JsonRecord.h"

// Writes records as compact JSON text by walking each record's field list: keys in declaration
// order, enumerations as integers, absent references and null texts as null, UTF-8 unescaped.
// The save file and the driver's profile dump are written through it.
class JsonWriter {
public:
    template <class T>
    static std::string Write(const T& value) {
        std::string text;
        Append(text, value);
        return text;
    }

    // One field of the record being written; called by the record's Fields.
    template <class T>
    void operator()(std::string_view key, const T& field) {
        if (!first_) text_ += ',';
        first_ = false;
        AppendText(text_, key);
        text_ += ':';
        Append(text_, field);
    }

private:
    explicit JsonWriter(std::string& text) : text_(text) {}

    template <class T>
    static void Append(std::string& text, const T& value) {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, InUseFlag>) {
            text += value ? "true" : "false";
        } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
            AppendInteger(text, value);
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            if (value)
                AppendText(text, *value);
            else
                text += "null";
        } else if constexpr (std::is_enum_v<T>) {
            static_assert(std::is_same_v<std::underlying_type_t<T>, int32_t>);
            AppendInteger(text, static_cast<int32_t>(value));
        } else if constexpr (IsSharedPtr<T>::value) {
            if (value)
                Append(text, *value);
            else
                text += "null";
        } else if constexpr (IsVector<T>::value) {
            text += '[';
            for (size_t i = 0; i < value.size(); ++i) {
                if (i) text += ',';
                Append(text, value[i]);
            }
            text += ']';
        } else {
            static_assert(JsonRecord<T>, "a field type the JSON writer does not know");
            text += '{';
            JsonWriter writer(text);
            T::Fields(writer, value);
            text += '}';
        }
    }

    static void AppendInteger(std::string& text, int64_t value);
    // A JSON string: quotes, backslashes and control characters escaped, the rest as it stands;
    // std::invalid_argument when `value` is not UTF-8.
    static void AppendText(std::string& text, std::string_view value);

    std::string& text_;
    bool first_ = true;
};
