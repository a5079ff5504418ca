#include <gtest/gtest.h>

#include <cstdint>

namespace {

// A float beyond int32_t converted without a check: what the sanitizer build must stop.
int32_t UncheckedConversion(volatile float value) { return static_cast<int32_t>(value); }

TEST(SanitizerBuildTest, AFloatConvertedBeyondThirtyTwoBitsStopsTheProgram) {
#ifndef XIUXIAN_SANITIZE
    GTEST_SKIP() << "only the sanitizer build checks conversions";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(UncheckedConversion(3.0e9f), "outside the range of representable values");
#endif
}

}  // namespace
