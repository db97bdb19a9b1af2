#include "engine/isolib/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Base64;

namespace {

std::vector<uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(Base64Test, DecodesAndStopsQuietlyWhereTheTextStopsBeingBase64) {
    struct Case {
        const char* text;
        const char* bytes;
    };
    const Case cases[] = {
        {"", ""},
        {"TWFu", "Man"},
        {"TWE=", "Ma"},
        {"TQ==", "M"},
        {"TWE", "Ma"},  // final padding left out
        {"TQ", "M"},    // likewise
        {"TWFuTWFu", "ManMan"},
        {"TWFu\nTWFu", "Man"},  // a line break ends decoding
        {" TWFu", ""},          // so does a leading blank
        {"TWFu TWFu", "Man"},   // and one in the middle
        {"TQ==TWFu", "M"},      // padding ends it even with more after
        {"TWFu-_Fu", "Man"},    // the URL-safe alphabet is not Base64 here
        {"TW*u", "M"},          // a stranger third character keeps the first byte only
        {"TWF*", "Ma"},         // a stranger fourth keeps two
        {"T", ""},              // one character is no byte
        {"*WFu", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Base64::decode(c.text), bytesOf(c.bytes)) << '"' << c.text << '"';
}

TEST(Base64Test, EncodesPaddedAndRoundTripsEveryByte) {
    EXPECT_EQ(Base64::encode(bytesOf("")), "");
    EXPECT_EQ(Base64::encode(bytesOf("M")), "TQ==");
    EXPECT_EQ(Base64::encode(bytesOf("Ma")), "TWE=");
    EXPECT_EQ(Base64::encode(bytesOf("Man")), "TWFu");

    for (size_t n = 0; n < 300; ++n) {
        std::vector<uint8_t> bytes(n);
        for (size_t i = 0; i < n; ++i) bytes[i] = uint8_t(i * 7 + 3);
        std::string text = Base64::encode(bytes);
        EXPECT_EQ(text.size(), (n + 2) / 3 * 4);
        EXPECT_EQ(Base64::decode(text), bytes) << n;
    }
}

}  // namespace
