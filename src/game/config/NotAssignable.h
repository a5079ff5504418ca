#pragma once

// The last field of a reference record that is copied but never assigned: a copy is a record of
// its own (a table row becoming the profile's), while an assignment would overwrite a record that
// lists and panels share by pointer. As a field, it keeps the record an aggregate built in field
// order, with the implicit copy constructor. The stacks, character, sect, cave, boss and shop hold one.
struct NotAssignable {
    NotAssignable() = default;
    NotAssignable(const NotAssignable&) = default;
    NotAssignable& operator=(const NotAssignable&) = delete;
};
