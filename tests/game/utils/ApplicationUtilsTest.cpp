// Values of the application descriptor and version numbers.

#include <gtest/gtest.h>

#include "game/configs/ApplicationUtils.h"
#include "runtime/app/NativeApplication.h"

namespace {

using game::ApplicationUtils;

// The number is major * 100000000 + minor * 100000 + patch * 100, kept in 32 bits. 1.2.3 gives
// 100000000 + 200000 + 300 = 100200300. A fourth part is ignored, and a missing, empty or
// non-numeric part counts as 0. 43.0.0 would be 4300000000 and wraps by 4294967296 to 5032704.
TEST(ApplicationUtilsTest, VersionToNumber) {
    struct Case {
        const char* version;
        uint32_t number;
    };
    for (const Case& c : {Case{"1.2.3", 100200300}, Case{"1.0.5", 100000500}, Case{"2.0", 200000000},
                          Case{"1.2.3.4", 100200300}, Case{"43.0.0", 5032704}, Case{"", 0},
                          Case{"x.2.y", 200000}, Case{"1..3", 100000300}, Case{"0.0.42949673", 4}}) {
        EXPECT_EQ(ApplicationUtils::versionToNumber(c.version), c.number) << c.version;
    }
    // Wrapped, a higher version can number below a lower one.
    EXPECT_LT(ApplicationUtils::versionToNumber("43.0.0"), ApplicationUtils::versionToNumber("1.0.0"));
}

// The first opening tag and its closing tag decide, so the second id is not seen. An absent tag,
// one left unclosed and a closing tag that comes before the opening one all give empty text.
TEST(ApplicationUtilsTest, ValuesAreTheTextBetweenTheFirstTags) {
    const std::string descriptor =
        "<application><id>com.sarnholt</id><name>Sarnholt</name><versionNumber>1.0.5</versionNumber>"
        "<copyright>x</copyright><id>second</id><half>a</application>";
    struct Case {
        const char* tag;
        const char* value;
    };
    for (const Case& c : {Case{"id", "com.sarnholt"}, Case{"versionNumber", "1.0.5"}, Case{"description", ""},
                          Case{"half", ""}, Case{"name", "Sarnholt"}}) {
        EXPECT_EQ(ApplicationUtils::valueBetweenTags(descriptor, c.tag), c.value) << c.tag;
    }
    EXPECT_EQ(ApplicationUtils::valueBetweenTags("</id>late<id>", "id"), "");
}

// The expected values are cut from the built-in descriptor, so a new version number there needs no
// change here.
TEST(ApplicationUtilsTest, TheRunningAppsDescriptorIsRead) {
    rt::NativeApplication::resetForTests();
    const std::string descriptor{rt::NativeApplication::builtInDescriptor()};
    EXPECT_EQ(ApplicationUtils::versionNumber(),
              ApplicationUtils::valueBetweenTags(descriptor, "versionNumber"));
    EXPECT_EQ(ApplicationUtils::id(), ApplicationUtils::valueBetweenTags(descriptor, "id"));
}

}  // namespace
