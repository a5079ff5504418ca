#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "game/config/InUseFlag.h"
#include "game/config/JsonRecord.h"

// Reads records from JSON text by walking each record's field list: the game tables at start-up
// and the save file. A key matches its field exactly, else equal but for ASCII letter case; an
// absent key keeps the default, an unknown key is ignored, and a value of the wrong type is an
// error naming the source (table or file), the record index and the key.
class JsonReader {
public:
    // What a reading noticed besides faults, each as a key path ("skill_List", "roleconfig.nowep",
    // "equipment_list[2].level"): the keys that a record's field list walks and the text lacks,
    // or holds as null where a list belongs; the keys that name no field (they are not kept);
    // and the keys an object holds twice (the last one is read).
    struct Remarks {
        std::vector<std::string> absent;
        std::vector<std::string> unknown;
        std::vector<std::string> duplicated;
    };

    // Fills `into` from `text`; `source` names the table or file in every error, and with
    // `remarks` what else the reading noticed is added there. Text nested deeper than
    // engine::JsonText allows is refused as malformed text is.
    template <class T>
    static void ParseInto(std::string_view text, std::string_view source, T& into, Remarks* remarks = nullptr) {
        std::vector<std::string> duplicated;
        const nlohmann::json document = ParseDocument(text, source, remarks ? &duplicated : nullptr);
        ReadInto(document, source, into, remarks);
        if (remarks) remarks->duplicated.insert(remarks->duplicated.end(), duplicated.begin(), duplicated.end());
    }

    // Fills `into` from a document already parsed, as ParseInto does from text.
    template <class T>
    static void ReadInto(const nlohmann::json& document, std::string_view source, T& into, Remarks* remarks = nullptr) {
        JsonReader reader(source);
        reader.remarks_ = remarks;
        reader.Read(document, into);
    }

    template <class T>
    static T Parse(std::string_view text, std::string_view source) {
        T value{};
        ParseInto(text, source, value);
        return value;
    }

    // One field of the record being read; called by the record's Fields.
    template <class T>
    void operator()(std::string_view key, T& field) {
        const nlohmann::json* value = FindKey(*object_, key);
        path_.emplace_back(std::string(key));
        if (value == nullptr) {
            if (remarks_) remarks_->absent.push_back(KeyPath());
            path_.pop_back();
            return;
        }
        Read(*value, field);
        path_.pop_back();
    }

private:
    explicit JsonReader(std::string_view source) : source_(source) {}

    template <class T>
    void Read(const nlohmann::json& json, T& value) {
        if constexpr (std::is_same_v<T, int32_t>) {
            value = ReadInt32(json);
        } else if constexpr (std::is_same_v<T, int64_t>) {
            value = ReadInt64(json);
        } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, InUseFlag>) {
            value = ReadBool(json);
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            value = ReadText(json);
        } else if constexpr (std::is_enum_v<T>) {
            static_assert(std::is_same_v<std::underlying_type_t<T>, int32_t>);
            value = static_cast<T>(ReadInt32(json));
        } else if constexpr (IsSharedPtr<T>::value) {
            if (json.is_null()) {
                value.reset();
                return;
            }
            auto record = std::make_shared<typename T::element_type>();
            Read(json, *record);
            value = std::move(record);
        } else if constexpr (IsVector<T>::value) {
            ReadList(json, value);
        } else {
            static_assert(JsonRecord<T>, "a field type the JSON reader does not know");
            ExpectObject(json);
            const nlohmann::json* outer = object_;
            object_ = &json;
            T::Fields(*this, value);
            if (remarks_) NoteUnknownKeys(json, [&](auto visit) { T::Fields(visit, value); });
            object_ = outer;
        }
    }

    template <class T>
    void ReadList(const nlohmann::json& json, std::vector<T>& list) {
        list.clear();
        // A list saved as null loads empty, as an absent one does, and is reported alike.
        if (json.is_null()) {
            if (remarks_) remarks_->absent.push_back(KeyPath());
            return;
        }
        ExpectArray(json);
        list.reserve(json.size());
        for (size_t index = 0; index < json.size(); ++index) {
            path_.emplace_back(index);
            const nlohmann::json& element = json[index];
            // A list holds records, never gaps: a null element is a fault of the text.
            if constexpr (IsSharedPtr<T>::value) ExpectObject(element);
            T item{};
            Read(element, item);
            list.push_back(std::move(item));
            path_.pop_back();
        }
    }

    // Each key of `object` that no field walked by `walk` takes, exactly or but for letter case,
    // added to the remarks' unknown keys.
    template <class Walk>
    void NoteUnknownKeys(const nlohmann::json& object, Walk walk) {
        std::vector<std::string_view> fields;
        walk([&fields](std::string_view key, auto&) { fields.push_back(key); });
        for (const auto& [name, ignored] : object.items()) {
            if (TakenByAField(name, fields)) continue;
            path_.emplace_back(name);
            remarks_->unknown.push_back(KeyPath());
            path_.pop_back();
        }
    }
    static bool TakenByAField(std::string_view key, const std::vector<std::string_view>& fields);

    static nlohmann::json ParseDocument(std::string_view text, std::string_view source,
                                        std::vector<std::string>* duplicated);
    static const nlohmann::json* FindKey(const nlohmann::json& object, std::string_view key);

    int32_t ReadInt32(const nlohmann::json& json) const;
    int64_t ReadInt64(const nlohmann::json& json) const;
    bool ReadBool(const nlohmann::json& json) const;
    std::optional<std::string> ReadText(const nlohmann::json& json) const;
    void ExpectObject(const nlohmann::json& json) const;
    void ExpectArray(const nlohmann::json& json) const;
    [[noreturn]] void Fail(std::string_view expected, const nlohmann::json& found) const;
    std::string Place() const;
    // The keys and indices below the top record or table row: "roleconfig.grade".
    std::string KeyPath() const;

    std::string source_;
    // Where the reader is: keys of nested objects and indices of list elements.
    std::vector<std::variant<std::string, size_t>> path_;
    const nlohmann::json* object_ = nullptr;
    Remarks* remarks_ = nullptr;
};
