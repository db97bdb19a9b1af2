/*
 * Pins the splitting of a URL or path into base name and extension, and the strict reading of
 * whole numbers, each by a table of inputs and expected results.
 */
#include "engine/utils/StringUtils.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using engine::StringUtils;

struct UrlCase {
    std::string url;
    // No such part is nullopt, which differs from an empty string.
    std::optional<std::string> base;
    std::optional<std::string> extension;
};

class UrlPartsTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(UrlPartsTest, BaseNameAndExtension) {
    const auto& c = GetParam();
    EXPECT_EQ(StringUtils::getBasenameFromUrl(c.url), c.base);
    EXPECT_EQ(StringUtils::getExtensionFromUrl(c.url), c.extension);
}

// The last dot divides: "b.c.d" gives "b.c" and "d". The query goes first, so the slash and dot in
// "?x=1/2.txt" do not count. A dot with nothing before it, nothing after it or a space in what
// follows stays part of the name.
INSTANTIATE_TEST_SUITE_P(
    Urls, UrlPartsTest,
    ::testing::Values(UrlCase{"assets/map/city.tmx", "city", "tmx"}, UrlCase{"a/b.c.d", "b.c", "d"},
                      UrlCase{"x/file.png?v=3", "file", "png"}, UrlCase{"name", "name", std::nullopt},
                      UrlCase{"dir/", std::nullopt, std::nullopt}, UrlCase{"", std::nullopt, std::nullopt},
                      UrlCase{"C:\\assets\\icon.img", "icon", "img"},
                      UrlCase{"http://host/a/p.php?x=1/2.txt", "p", "php"},
                      UrlCase{"a/.hidden", ".hidden", std::nullopt},
                      UrlCase{"a/name.", "name.", std::nullopt}, UrlCase{"a/b.t-x_1", "b", "t-x_1"},
                      UrlCase{"a/b.t x", "b.t x", std::nullopt}, UrlCase{"a/?q", "q", std::nullopt}));

TEST(StringUtilsTest, AWholeNumberIsTheWholeTextAndFitsItsType) {
    // 4294967295 is the largest uint32_t; one more gives nullopt, not a value wrapped to 0.
    const struct {
        const char* text;
        std::optional<uint32_t> value;
    } cases[] = {{"42", 42u},
                 {"0", 0u},
                 {"4294967295", 4294967295u},
                 {"4294967296", std::nullopt},
                 {"", std::nullopt},
                 {"-1", std::nullopt},
                 {"12a", std::nullopt},
                 {" 7", std::nullopt},
                 {"7 ", std::nullopt},
                 {"+7", std::nullopt},
                 {"1.5", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(StringUtils::wholeNumber<uint32_t>(c.text), c.value) << c.text;
    EXPECT_EQ(StringUtils::wholeNumber<int64_t>("-12"), -12) << "a signed type takes a sign";
}

}  // namespace
