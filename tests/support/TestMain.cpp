#include <gtest/gtest.h>

#include "engine/Debug.h"

// Every test executable starts here: only warnings and errors reach the console.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    engine::Debug::SetConsoleLevel(1);
    return RUN_ALL_TESTS();
}
