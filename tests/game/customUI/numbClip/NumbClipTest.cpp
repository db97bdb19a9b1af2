/*
 * Checks how a text of digits and signs is turned into a row or column of glyph pictures. A layout
 * runs when the text or direction changes; the choice of glyph set is merely stored until then, so
 * it has to be set before the text. Characters without a picture in the chosen set are skipped and
 * take up no room. The last test goes below the clip to the lookup functions that pick the picture
 * for a character.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/customUI/WidgetPackFixture.h"
#include "game/customUI/numbClip/GlyphPieces.h"
#include "game/customUI/numbClip/NumbClip.h"
#include "game/customUI/numbClip/NumbDirection.h"
#include "game/customUI/numbClip/NumbImage.h"
#include "game/customUI/numbClip/NumbMoneyImage.h"
#include "game/customUI/numbClip/NumbTools.h"

using game::NumbClip;
using game::NumbImage;
using game::NumbTools;

namespace {

class NumbClipTest : public widgettest::WidgetPackFixture {
protected:
    NumbClipTest() : widgettest::WidgetPackFixture(numbtest::glyphPieces()) {}

    // The cast is unchecked, so it relies on each entry being a NumbImage, money glyphs included.
    static std::string characters(const NumbClip& clip) {
        std::string out;
        for (const auto& image : clip.images()) out += std::static_pointer_cast<NumbImage>(image)->numb;
        return out;
    }
    static std::vector<double> positions(const NumbClip& clip, bool vertical = false) {
        std::vector<double> out;
        for (const auto& image : clip.images()) out.push_back(vertical ? image->y() : image->x());
        return out;
    }
};

// The fields text and shown differ when characters are dropped. What is shown is plain ASCII, so
// its byte length can serve as the expected number of children.
struct LayoutCase {
    const char* label;
    std::string text;
    bool moneyBo;
    int type;
    std::string shown;  // the characters that got a glyph, in order
    std::vector<double> at;
};

// Each glyph goes to max(edge, own width). In "1x" the digit goes to 8 and ends at 16, but "x" is
// 20 wide and so starts at 20, leaving a gap of 4. In the broken-bytes case the literal is split
// so that a hex escape does not swallow the digit after it; the skipped bytes leave 2 at 8 and 3
// at 16.
TEST_F(NumbClipTest, EachGlyphLandsAtTheLargerOfTheFarEdgeSoFarAndItsOwnWidth) {
    // Activity digits are 8 wide, "+" 10, "-" 6, "x" 20; plain digits 7; money digits 9, "," 4, "%" 12.
    const LayoutCase cases[] = {
        {"the first glyph starts at its own width", "+12", false, 0, "+12", {10, 20, 28}},
        {"a glyph wider than the edge so far", "1x", false, 0, "1x", {8, 20}},
        {"a minus sign", "-3", false, 0, "-3", {6, 12}},
        {"money digits and comma", "1,234", true, 0, "1,234", {9, 18, 22, 31, 40}},
        {"money percent", "50%", true, 0, "50%", {9, 18, 27}},
        {"the money set wins over the type", "5", true, 2, "5", {9}},
        {"the activity set has no comma", "1,234", false, 0, "1234", {8, 16, 24, 32}},
        {"the plain set has no signs", "x5", false, 2, "5", {7}},
        {"characters of no set and broken bytes",
         "\xef\xbc\x91"
         "2\xc3\xa9\xff"
         "3",
         false,
         0,
         "23",
         {8, 16}},
        {"nothing with a glyph", "%,", false, 0, "", {}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.label);
        auto clip = std::make_shared<NumbClip>();
        clip->setMoneyBo(c.moneyBo);
        clip->setType(c.type);
        // This call runs the layout, so both set choices have to come before it.
        clip->setNumb(c.text);
        EXPECT_EQ(characters(*clip), c.shown);
        EXPECT_EQ(positions(*clip), c.at);
        EXPECT_EQ(clip->numChildren(), static_cast<int>(c.shown.size()));
        for (const auto& image : clip->images()) {
            EXPECT_EQ(image->parent(), clip.get());
            EXPECT_EQ(image->y(), 0);
        }
        EXPECT_TRUE(clip->isFlattened()) << "drawn as one batch between layouts";
    }
}

TEST_F(NumbClipTest, AnyDirectionButHorizontalStacksTheGlyphsDownwards) {
    for (const std::string& direction : {game::NumbDirection::VERTICAL, std::string("diagonal")}) {
        SCOPED_TRACE(direction);
        NumbClip clip;
        clip.setDirection(direction);
        clip.setNumb("+12");
        // The same rule runs on heights: each glyph is 12 high, so the first starts at 12 rather
        // than 0, and the others follow at 24 and 36.
        EXPECT_EQ(positions(clip, true), (std::vector<double>{12, 24, 36}));
        for (const auto& image : clip.images()) EXPECT_EQ(image->x(), 0);
    }
}

TEST_F(NumbClipTest, OnlyAChangeOfTextOrDirectionLaysOutAgain) {
    NumbClip clip;
    clip.setNumb("12");
    // This is a copy that shares ownership. The old glyphs stay alive, so a new glyph cannot reuse
    // an old address and pass for the same one.
    const auto first = clip.images();
    clip.setNumb("12");
    // Horizontal is the direction a clip starts with, so this is no change.
    clip.setDirection(game::NumbDirection::HORIZONTAL);
    EXPECT_EQ(clip.images(), first) << "the same glyphs, not laid out again";

    // The sets are read at the next layout only.
    clip.setMoneyBo(true);
    EXPECT_EQ(clip.images(), first);
    EXPECT_EQ(std::dynamic_pointer_cast<game::NumbMoneyImage>(clip.images()[0]), nullptr);

    // The new direction forces a layout, and that layout picks up the money flag set earlier.
    // Money digits are 11 high, hence 11 and 22.
    clip.setDirection(game::NumbDirection::VERTICAL);
    ASSERT_EQ(clip.images().size(), 2u);
    EXPECT_NE(clip.images()[0], first[0]);
    EXPECT_NE(std::dynamic_pointer_cast<game::NumbMoneyImage>(clip.images()[0]), nullptr);
    EXPECT_EQ(positions(clip, true), (std::vector<double>{11, 22}));
    EXPECT_EQ(clip.numChildren(), 2) << "the old glyphs left";
}

TEST_F(NumbClipTest, AfterDisposeNothingIsLaidOut) {
    NumbClip clip;
    clip.setNumb("12");
    clip.dispose();
    EXPECT_EQ(clip.numChildren(), 0);
    // Setters stay callable after dispose but must not create glyphs, since nobody would dispose
    // of them again.
    clip.setNumb("345");
    clip.setDirection(game::NumbDirection::VERTICAL);
    EXPECT_EQ(clip.numChildren(), 0);
    EXPECT_TRUE(clip.images().empty());
}

TEST_F(NumbClipTest, GlyphSetsMapCharactersToPictures) {
    EXPECT_EQ(NumbTools::getResouceMoneyByNumb(","), "img_moneyComma");
    EXPECT_EQ(NumbTools::getResouceMoneyByNumb("%"), "img_percent");
    EXPECT_EQ(NumbTools::getResouceMoneyByNumb("7"), "img_moneySeven");
    EXPECT_EQ(NumbTools::getResouceMoneyByNumb("+"), "");
    // The lookup matches the whole string, so two digits find nothing.
    EXPECT_EQ(NumbTools::getResouceMoneyByNumb("77"), "") << "one character at a time";

    // A character without a picture gives an empty name or a null image from the lookups, while
    // constructing the glyph directly throws. The "%" exists in the money set alone, and "+" is
    // absent from the plain set.
    EXPECT_EQ(NumbTools::getImageByNumb("%"), nullptr);
    EXPECT_EQ(NumbTools::getImageByNumb2("+"), nullptr);
    EXPECT_EQ(NumbTools::getImageMoneyByNum("x"), nullptr);

    auto money = NumbTools::getImageMoneyByNum("%");
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->numb, "%");
    EXPECT_EQ(money->width(), 12);
    EXPECT_THROW(game::NumbMoneyImage("x"), std::invalid_argument);
    EXPECT_EQ(NumbTools::getImageByNumb("x")->width(), 20);
    EXPECT_EQ(NumbTools::getImageByNumb2("4")->width(), 7);
}

}  // namespace
