#pragma once
#include <memory>
#include <type_traits>
#include <vector>

// A record the JSON reader and writer can walk: it lists its fields once, in declaration order,
// in a static `Fields(visit, self)` that calls `visit("key", self.field)` for each of them.
// The game tables and the save file are read and written through that one list. Records are
// aggregates wherever they can be: built with their fields in declaration order and copied field
// by field by the compiler, so no constructor or copy spells the fields again.
template <class T>
concept JsonRecord = requires(T& record, int& visitor) {
    T::Fields(visitor, record);
};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
