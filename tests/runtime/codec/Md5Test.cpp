/*
 * Compares Md5::hex with well-known digests, written in lowercase hex.
 */
#include <gtest/gtest.h>

#include <vector>

#include "runtime/codec/Md5.h"

namespace {

TEST(Md5, KnownDigests) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
    };
    for (const auto& [text, digest] : cases) EXPECT_EQ(rt::Md5::hex(text), digest);
    // The same three bytes given as a vector and not as text must lead to the same digest.
    std::vector<uint8_t> bytes = {'a', 'b', 'c'};
    EXPECT_EQ(rt::Md5::hex(bytes), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
