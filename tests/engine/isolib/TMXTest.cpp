/*
 * Feeds small map texts to the map reader and checks the config it returns or the DecodeError it
 * throws. The fixture's mapXml packs cell arrays as little-endian bytes, then zlib, then Base64,
 * and the reader has to undo these steps in reverse. layerMap takes the layer's text as it is,
 * which lets a test hand in short, oversized or broken data.
 */
#include "engine/isolib/TMX.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "engine/isolib/TmxFixture.h"
#include "runtime/codec/DecodeError.h"

using engine::MapConfig;
using engine::MapConfigTileVo;
using engine::TMX;

namespace {

// pugixml nodes are handles into their document, so the document is held until the call is over.
// The config is used after the document is gone and so must not refer back to it.
std::shared_ptr<MapConfig> analyse(const std::string& xml) {
    auto doc = isotest::parse(xml);
    return TMX::analyse(*doc);
}

std::string layerMap(uint32_t width, uint32_t height, const std::string& data) {
    return fmt::format(
        R"(<map width="{}" height="{}" tilewidth="256" tileheight="128"><layer><data>{}</data></layer></map>)",
        width, height, data);
}

// The naming is crosswise: a map 3 wide and 2 high gives numRows 3 and numCols 2, and numRows is
// the stride of the cell index.
TEST(TMXTest, ReadsSizeTileSetsAndLayersWithWidthAsNumRows) {
    const std::string tileSets =
        R"(<tileset firstgid="1" name="grass"><image source="grass.png"/></tileset>)"
        R"(<tileset firstgid="2" name="road"><tile id="0"><properties><property name="t" value="7"/></properties></tile>)"
        R"(<tile id="1"><properties><property name="t" value="9"/></properties></tile></tileset>)"
        R"(<tileset firstgid="5" name="water"><tile id="0"/></tileset>)";
    // Column 2 of row 1 is at index 1 * 3 + 2 = 5.
    auto config = analyse(
        isotest::mapXml(3, 2, 256, 128, tileSets, {{1, 0, 2, 0, 5, 0x80000001u}, {0, 0, 0, 0, 0, 2}}));

    EXPECT_EQ(config->numRows, 3u);
    EXPECT_EQ(config->numCols, 2u);
    EXPECT_EQ(config->tileWidth, 256u);
    EXPECT_EQ(config->tileHeight, 128u);
    ASSERT_EQ(config->tileData.size(), 3u);
    EXPECT_EQ(config->tileData[0], (MapConfigTileVo{1, "grass", 0}));  // no tile entries
    EXPECT_EQ(config->tileData[1], (MapConfigTileVo{2, "road", 7}));   // the first property decides
    EXPECT_EQ(config->tileData[2], (MapConfigTileVo{5, "water", 0}));  // a tile without a property
    ASSERT_EQ(config->layerData.size(), 2u);
    EXPECT_EQ(config->layerData[0].size(), 6u);
    EXPECT_EQ(config->layerData[0][1 * 3 + 2], 0x80000001u);  // the flip bit stays in the gid
    EXPECT_EQ(config->layerData[1][5], 2u);
}

TEST(TMXTest, AttributesAndStructureOutsideTheModelAreIgnoredOrZero) {
    struct Case {
        const char* xml;
        uint32_t numRows, numCols, tileWidth, tileHeight;
        size_t tileSets, layers;
    };
    // A number counts only if the whole text is an unsigned integer that fits: blanks around 12
    // are dropped, while "7a", "1.5", "-3" and 99999999999 each give 0. The root element's name
    // does not matter.
    const Case cases[] = {
        {R"(<map/>)", 0, 0, 0, 0, 0, 0},
        {R"(<anything width="4" height="5" tilewidth="x" tileheight="-3"/>)", 4, 5, 0, 0, 0, 0},
        {R"(<map width=" 12 " height="7a" tilewidth="99999999999" tileheight="1.5"/>)", 12, 0, 0, 0, 0, 0},
        // Only direct children named layer count; object groups and nested layers do not.
        {R"(<map width="1" height="1"><objectgroup/><group><layer/></group><tileset firstgid="1"/></map>)", 1,
         1, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        auto config = analyse(c.xml);
        EXPECT_EQ(config->numRows, c.numRows) << c.xml;
        EXPECT_EQ(config->numCols, c.numCols) << c.xml;
        EXPECT_EQ(config->tileWidth, c.tileWidth) << c.xml;
        EXPECT_EQ(config->tileHeight, c.tileHeight) << c.xml;
        EXPECT_EQ(config->tileData.size(), c.tileSets) << c.xml;
        EXPECT_EQ(config->layerData.size(), c.layers) << c.xml;
    }
}

TEST(TMXTest, LayerBytesBecomeLittleEndianCellsAndShortDataGivesFewerCells) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        std::string suffix;  // appended to the Base64 text
        std::vector<uint32_t> cells;
    };
    // Seven bytes make one full cell and a rest of 5, 6, 7, which is filled up with a zero high
    // byte to 0x00070605.
    const Case cases[] = {
        {"seven bytes", {1, 2, 3, 4, 5, 6, 7}, "", {0x04030201u, 0x00070605u}},
        {"eight bytes", {1, 0, 0, 0, 0, 0, 0, 0x80}, "", {1u, 0x80000000u}},
        {"text after a line break is not read", {9, 0, 0, 0}, "\nAAAA", {9u}},
        {"no bytes", {}, "", {}},
    };
    for (const Case& c : cases) {
        // Blanks and line breaks around the text are skipped, but a line break within it ends the
        // data.
        std::string text = "  \n" + isotest::layerText(c.bytes) + c.suffix + "\n  ";
        // A 3 x 2 map has room for 24 bytes. Layers with less are accepted and keep their smaller
        // cell count; they are not padded to six.
        auto config = analyse(layerMap(3, 2, text));
        ASSERT_EQ(config->layerData.size(), 1u) << c.what;
        EXPECT_EQ(config->layerData[0], c.cells) << c.what;
    }
}

TEST(TMXTest, RefusesLayersThatDoNotInflateOrInflateBeyondTheMap) {
    const std::vector<uint8_t> thirteen(13, 1);  // 4 x 3 x 1 = 12 bytes are allowed
    // An empty text is refused, unlike the "no bytes" case above, whose text is a valid zlib
    // stream with nothing in it. In the 0 x 0 map no bytes are allowed, so a single one is already
    // too many.
    const std::string cases[] = {
        layerMap(3, 1, "not base64 at all"),
        layerMap(3, 1, ""),
        layerMap(3, 1,
                 engine::Base64::encode(std::vector<uint8_t>{1, 2, 3, 4})),  // bytes, but no zlib stream
        layerMap(3, 1, isotest::layerText(thirteen)),
        layerMap(0, 0, isotest::layerText(std::vector<uint8_t>{1})),
    };
    for (const std::string& xml : cases) EXPECT_THROW(analyse(xml), rt::DecodeError) << xml;

    // Exactly at the limit the layer is accepted: 12 bytes are 3 cells.
    const std::vector<uint8_t> twelve(12, 1);
    EXPECT_EQ(analyse(layerMap(3, 1, isotest::layerText(twelve)))->layerData[0].size(), 3u);
}

TEST(TMXTest, RefusesMapsWithMoreCellsThanTheLimit) {
    // Multiplied in 32 bits these sizes wrap around to 1 and would pass, so the cell count has to
    // be formed in a wider type.
    EXPECT_THROW(analyse(R"(<map width="4294967295" height="4294967295"/>)"), rt::DecodeError);
    // The limit is 1024 * 1024 = 1048576 cells in total, not a limit per side: one more column
    // gives 1049600 and is refused, while a height of 720 or a width of 1024 is fine.
    EXPECT_THROW(analyse(R"(<map width="1025" height="1024"/>)"), rt::DecodeError);
    EXPECT_EQ(analyse(R"(<map width="1024" height="1024"/>)")->numRows, 1024u);
    // The country map's size.
    EXPECT_EQ(analyse(R"(<map width="180" height="720"/>)")->numCols, 720u);
}

TEST(TMXTest, AcceptsTheRootElementAsWellAsTheDocument) {
    auto doc = isotest::parse(R"(<map width="3" height="2"/>)");
    EXPECT_EQ(TMX::analyse(doc->document_element())->numRows, 3u);
    EXPECT_EQ(TMX::analyse(*doc)->numCols, 2u);
}

}  // namespace
