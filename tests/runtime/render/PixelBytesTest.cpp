/*
 * Checks that PixelBytes, a byte buffer, behaves like a vector of bytes where its users depend on
 * it: filling, resizing, inserting, copying, moving and ordering. The one difference exercised is
 * growing without a value, after which the test writes the new bytes before reading them. Results
 * are turned into plain vectors for comparison with literal lists.
 */
#include "runtime/render/PixelBytes.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using rt::PixelBytes;

std::vector<uint8_t> bytesOf(const PixelBytes& b) {
    return {b.begin(), b.end()};
}

TEST(PixelBytesTest, AGivenValueIsWrittenAndOnlyNewBytesTakeIt) {
    PixelBytes b(3, 7);
    EXPECT_EQ(bytesOf(b), (std::vector<uint8_t>{7, 7, 7}));
    b.resize(5, 9);
    EXPECT_EQ(bytesOf(b), (std::vector<uint8_t>{7, 7, 7, 9, 9}));
    b.resize(2);
    EXPECT_EQ(bytesOf(b), (std::vector<uint8_t>{7, 7}));
    b.assign(4, 1);
    EXPECT_EQ(bytesOf(b), (std::vector<uint8_t>{1, 1, 1, 1}));
    b.resize(6);  // the two new bytes are the caller's to fill
    b[4] = b[5] = 2;
    EXPECT_EQ(bytesOf(b), (std::vector<uint8_t>{1, 1, 1, 1, 2, 2}));
}

TEST(PixelBytesTest, InsertsKeepTheBytesAroundThemFromPointersIteratorsAndStreams) {
    PixelBytes b{1, 2, 5};
    const uint8_t middle[] = {3, 4};
    b.insert(b.begin() + 2, std::begin(middle), std::end(middle));
    EXPECT_EQ(bytesOf(b), (std::vector<uint8_t>{1, 2, 3, 4, 5}));
    const std::vector<uint8_t> tail = {6, 7};
    b.insert(b.end(), tail.begin(), tail.end());
    // Stream iterators can be read just once, so an insert cannot count them first and then go
    // back to copy.
    std::istringstream stream("\x08\x09");
    b.insert(b.end(), std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    b.push_back(10);
    EXPECT_EQ(bytesOf(b), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    b.insert(b.begin(), tail.begin(), tail.begin());  // nothing
    EXPECT_EQ(b.size(), 10u);
    // Its own bytes, as a vector takes them: copied before the room grows.
    PixelBytes own{1, 2, 3};
    // The source range lies in the buffer being grown; freeing the old room before copying would
    // leave these iterators dangling.
    own.insert(own.end(), own.begin(), own.end());
    EXPECT_EQ(bytesOf(own), (std::vector<uint8_t>{1, 2, 3, 1, 2, 3}));
    // Source and target are the same buffer here too: bytes 3 to 5 must reach the front before the
    // length drops to 3.
    own.assign(own.begin() + 3, own.end());
    EXPECT_EQ(bytesOf(own), (std::vector<uint8_t>{1, 2, 3}));
}

TEST(PixelBytesTest, CopiesAreDeepMovesEmptyTheSourceAndOrderIsByBytesThenLength) {
    PixelBytes a{1, 2, 3};
    PixelBytes copy = a;
    copy[0] = 9;
    EXPECT_EQ(a[0], 1);
    PixelBytes moved = std::move(copy);
    EXPECT_TRUE(copy.empty());
    EXPECT_EQ(bytesOf(moved), (std::vector<uint8_t>{9, 2, 3}));
    EXPECT_EQ(a, (PixelBytes{1, 2, 3}));
    EXPECT_NE(a, moved);
    EXPECT_LT(a, moved);
    EXPECT_LT((PixelBytes{1, 2}), a);
    EXPECT_EQ(PixelBytes{}, PixelBytes{});
    // As map keys the three buffers must be distinct under the ordering, and the empty one, a
    // prefix of the others, comes first.
    std::map<PixelBytes, std::string> seen{{a, "a"}, {moved, "moved"}, {PixelBytes{}, "none"}};
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.begin()->second, "none");
}

}  // namespace
