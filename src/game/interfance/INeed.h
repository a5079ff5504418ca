#pragma once

// Hands a panel or list entry the object it shows. Declared for the panels and entries to
// adopt; T is the record they show.
template <class T>
class INeed {
public:
    virtual ~INeed() = default;
    virtual void Init(T obj) = 0;
};
