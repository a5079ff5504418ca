#include "engine/Sha1.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Digests published with the algorithm and by common tools, not computed by the game.
TEST(Sha1Test, KnownMessagesGiveTheirPublishedDigests) {
    const struct {
        std::string message;
        const char* digest;
    } cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"The quick brown fox jumps over the lazy dog", "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12"},
        {std::string("a\0b", 3), "4a3dec2d1f8245280855c42db0ee4239f917fdb8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(engine::Sha1::HexDigest(c.message), c.digest);
    }
}

}  // namespace
