#pragma once
#include <string>

// Names each case of a parameterised test after the case's `name` field, so ctest lists it as the
// case table reads; the case tables pass it as INSTANTIATE_TEST_SUITE_P's last argument.
struct CaseName {
    template <class Info>
    std::string operator()(const Info& info) const {
        return std::string(info.param.name);
    }
};
