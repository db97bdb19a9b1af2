/*
 * Feeds address strings to SmartURL and compares the parts it reports with expected ones. One test
 * takes an address with all parts present, a table goes through missing and malformed parts, and
 * the last test covers the query. The constructor is expected to accept every string here: a part
 * that cannot be read falls back to a default or to no value.
 */
#include <gtest/gtest.h>

#include "engine/loading/SmartURL.h"

using engine::SmartURL;

namespace {

TEST(SmartURLTest, SplitsAFullAddress) {
    SmartURL url("https://example.org:8080/a/b.php?k1=v1&k2=v2");
    EXPECT_EQ(url.protocol(), "https");
    EXPECT_EQ(url.host(), "example.org");
    EXPECT_EQ(url.port(), 8080);
    EXPECT_EQ(url.path(), "/a/b.php");
    EXPECT_EQ(url.queryString(), "k1=v1&k2=v2");
    ASSERT_TRUE(url.queryObject());
    EXPECT_EQ(url.queryObject()->at("k1"), "v1");
    EXPECT_EQ(url.queryObject()->at("k2"), "v2");
    EXPECT_EQ(url.queryLength(), 2);
    EXPECT_EQ(
        url.toString(),
        "网址 :https://example.org:8080/a/b.php?k1=v1&k2=v2, 协议: https, 端口: 8080, 主机头: example.org, "
        "路径: /a/b.php. 查询字符串: k1=v1&k2=v2");
}

struct PartsCase {
    const char* url;
    const char* protocol;
    // Optional, so that a missing host (nullopt) is told apart from an empty string.
    std::optional<std::string> host;
    int64_t port;
    const char* path;
};

TEST(SmartURLTest, PartsOfOtherAddresses) {
    // The default port does not depend on the protocol: the ftp row names no port and expects 80
    // too.
    const PartsCase cases[] = {
        {"item/30005.img", "http", std::nullopt, 80, "item/30005.img"},
        {"", "http", std::nullopt, 80, ""},
        {"ftp://host/x", "ftp", "host", 80, "/x"},
        {"http:///x", "http", std::nullopt, 80, "/x"},               // empty host
        {"http://h:abc/x", "http", "h", 80, ":abc/x"},               // no digits: no port
        {"http://h:99999999999999999999/x", "http", "h", 80, "/x"},  // too long for a number
        {"1http://h/x", "http", std::nullopt, 80, "1http://h/x"},    // a protocol is letters only
        {"a/b?c", "http", std::nullopt, 80, "a/b"},
    };
    for (const PartsCase& c : cases) {
        SmartURL url(c.url);
        EXPECT_EQ(url.protocol(), c.protocol) << c.url;
        EXPECT_EQ(url.host(), c.host) << c.url;
        EXPECT_EQ(url.port(), c.port) << c.url;
        EXPECT_EQ(url.path(), c.path) << c.url;
    }
}

TEST(SmartURLTest, QueryParts) {
    SmartURL bare("a/b");
    EXPECT_FALSE(bare.queryObject());
    EXPECT_FALSE(bare.queryString());
    EXPECT_EQ(bare.queryLength(), 0);
    EXPECT_EQ(bare.toString(), "网址 :a/b, 协议: http, 端口: 80, 主机头: null, 路径: a/b. 查询字符串: null");

    SmartURL odd("x?flag&k=v=w&k=last&");
    ASSERT_TRUE(odd.queryObject());
    EXPECT_EQ(odd.queryObject()->at("flag"), std::nullopt);  // no "=": no value
    EXPECT_EQ(odd.queryObject()->at("k"), "last");           // a later part wins
    EXPECT_EQ(odd.queryObject()->at(""), std::nullopt);      // the empty part after the last "&"
    // Counts parts, not keys: "flag", "k=v=w", "k=last" and "" make 4, while the map has just the
    // keys flag, k and "".
    EXPECT_EQ(odd.queryLength(), 4);

    EXPECT_EQ(SmartURL("x?k=v=w").queryObject()->at("k"), "v");  // up to the second "="
}

}  // namespace
