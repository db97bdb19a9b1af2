/*
 * Builds texture atlases over one blank 64 x 32 sheet, from XML text or region by region, and
 * checks which names, sizes and source rectangles come back. Pixel content plays no part: the
 * tests look only at geometry, name order, refusals and logged errors. The XML tests that expect
 * refusals hold a LogCapture before parsing, since a bad region shows up as an error line and a
 * missing name rather than an exception.
 */
#include "runtime/render/TextureAtlas.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "runtime/app/Log.h"

using namespace rt;

namespace {

TexturePtr sheet() {
    return Texture::solid(64, 32, 0xffffffff);
}

// Turns textures back into names by comparing pointers, so it relies on the atlas handing out the
// same object for a name on every call. The result follows the order of the textures, which lets a
// test check that order.
std::vector<std::string> names(const std::vector<TexturePtr>& textures, const TextureAtlas& atlas) {
    std::vector<std::string> out;
    for (const auto& t : textures)
        for (const auto& n : atlas.getNames())
            if (atlas.getTexture(n) == t) out.push_back(n);
    return out;
}

}  // namespace

TEST(TextureAtlasTest, PrefixQueriesAreInNameOrder) {
    auto atlas = TextureAtlas::fromXmlText(sheet(), R"(<TextureAtlas imagePath="walk.png">
        <SubTexture name="walk_03" x="20" y="0" width="10" height="10"/>
        <SubTexture name="run_01" x="30" y="0" width="10" height="10"/>
        <SubTexture name="walk_01" x="0" y="0" width="10" height="10"/>
        <SubTexture name="walk_02" x="10" y="0" width="10" height="10"/>
        <SubTexture name="walk" x="40" y="0" width="10" height="10"/>
    </TextureAtlas>)");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->getNames("walk_"), (std::vector<std::string>{"walk_01", "walk_02", "walk_03"}));
    // The prefix may be the whole name, so "walk" itself matches and sorts ahead of its longer
    // forms.
    EXPECT_EQ(names(atlas->getTextures("walk"), *atlas),
              (std::vector<std::string>{"walk", "walk_01", "walk_02", "walk_03"}));
    EXPECT_EQ(atlas->getNames("zzz"), std::vector<std::string>{});
    EXPECT_EQ(atlas->getNames().size(), 5u);
}

TEST(TextureAtlasTest, ReadsRegionsTrimFramesAndRotation) {
    auto atlas = TextureAtlas::fromXmlText(sheet(), R"(<TextureAtlas>
        <SubTexture name="trimmed" x="4" y="2" width="10" height="8" frameX="-3" frameY="-1" frameWidth="16" frameHeight="12"/>
        <SubTexture name="turned" x="20" y="0" width="6" height="14" rotated="true"/>
    </TextureAtlas>)");
    ASSERT_TRUE(atlas);
    TexturePtr trimmed = atlas->getTexture("trimmed");
    ASSERT_TRUE(trimmed);
    // The size is that of the untrimmed frame, 16 x 12, while the region stays the 10 x 8
    // rectangle on the sheet.
    EXPECT_EQ(trimmed->width(), 16);
    EXPECT_EQ(trimmed->height(), 12);
    EXPECT_EQ(trimmed->region(), (Rectangle{4, 2, 10, 8}));
    TexturePtr turned = atlas->getTexture("turned");
    EXPECT_TRUE(turned->rotated());
    EXPECT_EQ(turned->width(), 14);  // shown upright
    EXPECT_EQ(turned->height(), 6);
}

// Refused in turn: no name, an x that is no number, a right edge at 60 + 10 = 70 on a sheet 64
// wide, a negative x, and no width. Each costs one error line.
TEST(TextureAtlasTest, SkipsMalformedRegionsAndKeepsTheRest) {
    LogCapture log;
    auto atlas = TextureAtlas::fromXmlText(sheet(), R"(<TextureAtlas>
        <SubTexture x="0" y="0" width="4" height="4"/>
        <SubTexture name="text" x="left" y="0" width="4" height="4"/>
        <SubTexture name="outside" x="60" y="0" width="10" height="4"/>
        <SubTexture name="negative" x="-1" y="0" width="4" height="4"/>
        <SubTexture name="empty" x="0" y="0" width="0" height="4"/>
        <SubTexture name="good" x="0" y="0" width="4" height="4"/>
    </TextureAtlas>)");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->getNames(), std::vector<std::string>{"good"});
    EXPECT_EQ(log.count("[ERROR] "), 5u);
}

TEST(TextureAtlasTest, NumbersReadAsStrtodReadsThem) {
    struct Case {
        const char* x;
        std::optional<double> read;  // none: the region is refused
    };
    // The largest accepted x is 20, and 20 + 4 fits the sheet, so only the reading of the number
    // can refuse a region. Trailing text is ignored and underflow gives 0, but overflow, infinity
    // and NaN are refused.
    const std::vector<Case> cases = {
        {"12", 12},   {"1.5", 1.5}, {".5", 0.5},   {"3.", 3},   {"2e1", 20},
        {" 7", 7},    {"+8", 8},    {"0x10", 16},  {"9px", 9},  {"1e-400", 0},
        {"left", {}}, {"", {}},     {"1e400", {}}, {"inf", {}}, {"nan", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("x=\"") + c.x + "\"");
        LogCapture log;
        auto atlas =
            TextureAtlas::fromXmlText(sheet(), std::string(R"(<TextureAtlas><SubTexture name="r" x=")") +
                                                   c.x + R"(" y="0" width="4" height="4"/></TextureAtlas>)");
        ASSERT_TRUE(atlas);
        TexturePtr region = atlas->getTexture("r");
        ASSERT_EQ(region != nullptr, c.read.has_value());
        if (region) {
            EXPECT_EQ(region->region().x, *c.read);
        }
    }
}

TEST(TextureAtlasTest, UnreadableXmlIsRefused) {
    LogCapture log;
    EXPECT_FALSE(TextureAtlas::fromXmlText(sheet(), "<TextureAtlas><SubTexture"));
    EXPECT_TRUE(log.contains("[ERROR] "));
}

TEST(TextureAtlasTest, RegionsCanBeAddedAndRemoved) {
    TextureAtlas atlas(sheet());
    atlas.addRegion("a", {0, 0, 8, 8});
    atlas.addRegion("b", {8, 0, 8, 8});
    // Added directly, a region past the edge (60 + 8 = 68) throws instead of being logged and
    // skipped.
    EXPECT_THROW(atlas.addRegion("c", {60, 0, 8, 8}), std::invalid_argument);
    atlas.removeRegion("a");
    atlas.removeRegion("missing");
    EXPECT_EQ(atlas.getNames(), std::vector<std::string>{"b"});
    EXPECT_EQ(atlas.getTexture("a"), nullptr);
    atlas.dispose();
    // A disposed atlas still finds its regions by name, but they report themselves disposed.
    EXPECT_TRUE(atlas.getTexture("b")->disposed());
}
