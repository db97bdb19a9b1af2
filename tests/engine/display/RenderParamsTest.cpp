/*
 * Fills one RenderParams with values of many types and reads them back through the typed getters,
 * then passes it through a std::any.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/display/RenderParams.h"

using engine::RenderParams;

namespace {

TEST(RenderParamsTest, TypedReadsAcceptCommonSpellingsAndFallBackOtherwise) {
    RenderParams params{{"w", 540},
                        {"h", 780.5},
                        {"u", uint32_t(7)},
                        {"title", std::string("T")},
                        {"raw", "literal"},
                        {"on", true},
                        {"zero", 0},
                        {"odd", std::function<void()>()},
                        {"nullText", (const char*)nullptr}};
    struct NumberCase {
        const char* key;
        double expected;
    };
    // The fallback of -1 is no stored value, so it shows which keys were not read as numbers; a
    // true flag reads as 1.
    for (const NumberCase& c : {NumberCase{"w", 540}, NumberCase{"h", 780.5}, NumberCase{"u", 7},
                                NumberCase{"on", 1}, NumberCase{"title", -1}, NumberCase{"missing", -1}})
        EXPECT_DOUBLE_EQ(params.number(c.key, -1), c.expected) << c.key;
    EXPECT_EQ(params.text("title"), "T");
    EXPECT_EQ(params.text("raw"), "literal");
    EXPECT_EQ(params.text("w", "x"), "x") << "a number is no text";
    // A null pointer has to be caught before it becomes a std::string, which must not be built
    // from null.
    EXPECT_EQ(params.text("nullText", "x"), "x");
    EXPECT_TRUE(params.flag("on", false));
    // The fallback is the opposite of the expected answer, so the stored 0 must really be read as
    // false.
    EXPECT_FALSE(params.flag("zero", true));
    EXPECT_TRUE(params.flag("missing", true));
    EXPECT_TRUE(params.flag("title", true)) << "a text is no flag";
    EXPECT_TRUE(params.has("odd"));
    EXPECT_NE(params.as<std::function<void()>>("odd"), nullptr);
    // as() wants the exact type: 780.5 is held as a double, though number() reads it.
    EXPECT_EQ(params.as<int>("h"), nullptr);

    std::any carried = params;
    ASSERT_NE(RenderParams::from(carried), nullptr);
    EXPECT_EQ(RenderParams::from(carried)->text("title"), "T");
    EXPECT_EQ(RenderParams::from(std::any(42)), nullptr);
    EXPECT_EQ(RenderParams::from(std::any()), nullptr);
}

}  // namespace
