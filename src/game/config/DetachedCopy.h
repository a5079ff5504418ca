#pragma once
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/config/InUseFlag.h"
#include "game/config/JsonRecord.h"

// A copy of a record that shares nothing with it, as the record written and read back would be,
// made by walking the record's field list: every record it refers to is copied too, and in-use
// flags keep what they hold. The simulated player's look at the profile takes one.
class DetachedCopy {
public:
    template <class T>
    static std::shared_ptr<T> Of(const T& source) {
        auto copy = std::make_shared<T>();
        Copy(source, *copy);
        return copy;
    }

private:
    template <class T>
    static void Copy(const T& from, T& to) {
        if constexpr (std::is_same_v<T, InUseFlag>) {
            to = static_cast<bool>(from);
        } else if constexpr (IsSharedPtr<T>::value) {
            to = from ? Of(*from) : nullptr;
        } else if constexpr (IsVector<T>::value) {
            to.clear();
            to.reserve(from.size());
            for (const auto& item : from) Copy(item, to.emplace_back());
        } else if constexpr (JsonRecord<T>) {
            CopyFields(from, to);
        } else {
            to = from;
        }
    }

    // The source's fields, in the order of the field list.
    struct Sources {
        std::vector<const void*> fields;
        template <class F>
        void operator()(std::string_view, const F& field) {
            fields.push_back(&field);
        }
    };

    // Each field of the copy from the source's field in the same place of the list.
    struct Targets {
        const std::vector<const void*>& fields;
        size_t next = 0;
        template <class F>
        void operator()(std::string_view, F& field) {
            Copy(*static_cast<const F*>(fields[next++]), field);
        }
    };

    template <class T>
    static void CopyFields(const T& from, T& to) {
        Sources sources;
        T::Fields(sources, from);
        Targets targets{sources.fields};
        T::Fields(targets, to);
    }
};
