#include <gtest/gtest.h>

#include <cstdint>

namespace {

#ifdef XIUXIAN_SANITIZE
// A float beyond int32_t converted without a check: what the sanitizer build must stop. The value
// goes through a volatile, so the compiler cannot fold the conversion away.
int32_t UncheckedConversion(float value) {
    volatile float held = value;
    return static_cast<int32_t>(held);
}
#endif

TEST(SanitizerBuildTest, AFloatConvertedBeyondThirtyTwoBitsStopsTheProgram) {
#ifndef XIUXIAN_SANITIZE
    GTEST_SKIP() << "only the sanitizer build checks conversions";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(UncheckedConversion(3.0e9f), "outside the range of representable values");
#endif
}

}  // namespace
