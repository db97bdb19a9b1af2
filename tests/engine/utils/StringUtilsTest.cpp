#include "engine/utils/StringUtils.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using engine::StringUtils;

struct UrlCase {
    std::string url;
    std::optional<std::string> base;
    std::optional<std::string> extension;
};

class UrlPartsTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(UrlPartsTest, BaseNameAndExtension) {
    const auto& c = GetParam();
    EXPECT_EQ(StringUtils::getBasenameFromUrl(c.url), c.base);
    EXPECT_EQ(StringUtils::getExtensionFromUrl(c.url), c.extension);
}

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

}  // namespace
