#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <system_error>

// Runs `work` in a child process (a death test) that an alarm ends after `seconds`, and expects
// the child to end in time with work's answer true. A call that would wait forever, on a FIFO
// say, fails the test in those seconds instead of hanging it. Work reports its faults on stderr.
// The child runs the test again up to this call, in a folder of its own (`scratch`, named by its
// process id), which it removes before it ends.
inline void ExpectEndsInTime(unsigned seconds, const std::filesystem::path& scratch,
                             const std::function<bool()>& work) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ::alarm(seconds);
            const bool sound = work();
            std::error_code ignored;
            std::filesystem::remove_all(scratch, ignored);
            std::cerr.flush();
            std::_Exit(sound ? 0 : 1);
        },
        testing::ExitedWithCode(0), "")
        << "the work did not end within " << seconds << " s, or it reported a fault";
}
