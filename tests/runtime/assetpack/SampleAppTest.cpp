// The sample app folder that tools/sample-content builds, read back by the
// runtime's own readers: the language files, the configuration database,
// every layout of the UI pack, the start-up pictures and the tile map.

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "PackFixture.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "runtime/assetpack/PackButton.h"
#include "runtime/codec/Amf3Reader.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/codec/Zlib.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/render/ImageCodec.h"
#include "support/RenderTestSupport.h"
#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

// Maps the aspect code that ends a skin layout's name to the stage size it is drawn for:
// "spr_MainBase169" belongs to 1136 by 640.
const std::map<std::string, std::pair<int, int>> kStages = {{"43", {1024, 768}},
                                                            {"32", {960, 640}},
                                                            {"1610", {1024, 640}},
                                                            {"159", {1066, 640}},
                                                            {"169", {1136, 640}}};

// A file that cannot be opened gives an empty vector and no error, so a missing file shows up in
// the decoding or the checks that follow.
std::vector<uint8_t> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// SARNHOLT_SAMPLE_APP, else the folder this build made beside the tests
// (<build>/sample-app for <build>/tests/rt_tests).
fs::path sampleApp() {
    if (!testsupport::sampleAppDir().empty()) return testsupport::sampleAppDir();
    std::error_code ec;
    // From <build>/tests/rt_tests the first parent_path() gives <build>/tests and the second
    // <build>. If the link cannot be read the path is empty and "sample-app" would be looked up in
    // the working directory, which is why ec is checked before the folder is accepted.
    fs::path beside = fs::read_symlink("/proc/self/exe", ec).parent_path().parent_path() / "sample-app";
    return !ec && fs::exists(beside / ".complete") ? beside : fs::path();
}

// Finds the sample app folder and offers its language files and database in decoded form. Parsed
// language files are kept for the length of one test, because GoogleTest makes a new fixture
// object for each test.
class SampleAppTest : public ::testing::Test {
protected:
    // With no folder at all the test is skipped, but a folder without its ".complete" marker fails
    // it, so a setting that points to a half-built folder is noticed. Both macros return from
    // SetUp(), and the test body does not run after either.
    void SetUp() override {
        app = sampleApp();
        if (app.empty())
            GTEST_SKIP() << "no sample app folder: set SARNHOLT_SAMPLE_APP or build the target sample_app";
        ASSERT_TRUE(fs::exists(app / ".complete")) << app << " is not built: build the target sample_app";
        rt::Clock::resetForTests();
    }
    void TearDown() override { rt::Clock::resetForTests(); }

    // A language file: LZMA decoded, then parsed as XML.
    pugi::xml_document& language(const std::string& name) {
        // The reference points into the map, so filling it below keeps the document for later
        // calls. Nodes taken from the document stay valid while the fixture lives, since std::map
        // does not move its elements and the document sits behind a pointer.
        auto& doc = languages[name];
        if (!doc) {
            rt::ByteArray bytes(readBytes(app / "assetsPath/locale/zh-CN" / (name + ".lag")));
            bytes.uncompress(rt::CompressionAlgorithm::Lzma);
            std::string text(bytes.remaining().begin(), bytes.remaining().end());
            doc = std::make_unique<pugi::xml_document>();
            EXPECT_TRUE(doc->load_string(text.c_str())) << name;
        }
        return *doc;
    }

    // The text at a key path below the root ("alert.title.hint"); "" when nothing matches.
    std::string text(const std::string& name, const std::string& keyPath) {
        pugi::xml_node node = language(name).document_element();
        std::istringstream keys(keyPath);
        // Goes down one element per part: "alert.title.hint" visits alert, then title, then hint.
        // In pugixml a child of a missing node is again an empty node, whose text is "", so a
        // wrong path needs no check at each step.
        for (std::string key; std::getline(keys, key, '.');) node = node.child(key.c_str());
        return node.text().get();
    }

    // Every table of the database: name -> decoded table value.
    std::map<std::string, rt::Value> tables() {
        // The byte order is set before any number is read; the record sizes below are stored high
        // byte first.
        rt::ByteArray bytes(readBytes(app / "assetsPath/data/database.cfg"), rt::Endian::Big);
        bytes.uncompress(rt::CompressionAlgorithm::Lzma);
        // This read also moves past the header, so it must come before the loop, or the header's
        // bytes would be taken for the first record's size.
        EXPECT_FALSE(bytes.readUTF().empty()) << "a header text comes first";
        std::map<std::string, rt::Value> out;
        while (bytes.bytesAvailable() > 0) {
            // A record is a four byte size, a name, then the AMF3 value. The size covers the value
            // alone, which is why it is handed to readSpan() after the name has been read. If a
            // name came twice, the later table would replace the earlier.
            uint32_t size = bytes.readUnsignedInt();
            std::string name = bytes.readUTF();
            out[name] = rt::Amf3Reader::decode(bytes.readSpan(size));
        }
        return out;
    }

    fs::path app;
    std::map<std::string, std::unique_ptr<pugi::xml_document>> languages;
};

TEST_F(SampleAppTest, LanguageTextsAreFoundByKeyPath) {
    EXPECT_EQ(text("text", "alert.title.hint"), "提示");
    EXPECT_FALSE(text("text", "alert.title.warning").empty());
    EXPECT_FALSE(text("text", "initConfig").empty());
    EXPECT_FALSE(text("text", "initUi").empty());
    EXPECT_FALSE(text("text", "item.hint12").empty());
    EXPECT_FALSE(text("text", "errorCode.protocol1001.result1").empty());
    // A last part that matches nothing gives an empty text, not an error.
    EXPECT_EQ(text("text", "alert.title.none"), "");
    EXPECT_FALSE(
        std::string(
            language("text").document_element().child("createAlliance").attribute("chooseFirName").value())
            .empty());
    pugi::xml_node words = language("word").document_element();
    EXPECT_EQ(std::string(words.first_child().text().get()), "测试敏感词");
}

TEST_F(SampleAppTest, ConfigurationTablesHoldTypedRowsByDecimalKey) {
    std::map<std::string, rt::Value> all = tables();
    for (const char* table : {"systemComm", "item", "effect", "buildUplev"}) {
        SCOPED_TRACE(table);
        // Checked before all[table] is used, because operator[] on a map would quietly add an
        // empty value for a missing name.
        ASSERT_TRUE(all.count(table));
        const rt::ValueObject* rows = all[table].asObject();
        ASSERT_NE(rows, nullptr);
        EXPECT_FALSE(rows->members.empty());
        for (const auto& [key, row] : rows->members) {
            ASSERT_NE(row.asObject(), nullptr) << key;
            // Each row carries its table's name as its class, and its id as text equals its key,
            // as with "30001" in the item table.
            EXPECT_EQ(row.asObject()->className, table) << key;
            EXPECT_EQ(row["id"].toText(), key) << "rows are keyed by their id as decimal text";
        }
    }
    // These known cells cover a text, whole numbers and a negative fraction, so a value decoded as
    // the wrong type would be seen.
    EXPECT_EQ(all["item"]["30001"]["catalog"].asString(), "item");
    EXPECT_EQ(all["buildUplev"]["102"]["buildEffect"].asInt(), 30010);
    EXPECT_DOUBLE_EQ(all["buildUplev"]["101"]["offsetsY"].asDouble(), -12.5);
    EXPECT_EQ(all["systemComm"]["15"]["value"].asInt(), 3);

    // Every name and description key of an item has its text.
    for (const auto& [key, row] : all["item"].asObject()->members)
        for (const char* field : {"name", "des"}) {
            std::string textKey = row[field].asString();
            // An item may lack a name or description: an empty key or "0" is passed over and needs
            // no text.
            if (textKey.empty() || textKey == "0") continue;
            EXPECT_FALSE(text("databasename", textKey).empty()) << key << " " << field << " " << textKey;
        }
}

TEST_F(SampleAppTest, EveryLayoutOfTheUiPackIsBuilt) {
    rt::AssetPackRegistry registry;
    bool loaded = false;
    // The load reports its progress through the callback, and a ratio of exactly 1.0 marks the
    // end. runFrames() moves the clock and fires the timers until then, and returns the frame
    // number, or -1 after 600 frames, so a result above 0 means the pack finished in time.
    registry.loadPack("UiAssets", app / "assets/ui", [&](double r) { loaded = r == 1.0; });
    ASSERT_GT(packtest::runFrames([&] { return loaded; }), 0);
    ASSERT_TRUE(registry.hasPack("UiAssets"));

    std::vector<std::string> layouts = registry.getElementNames("spr_");
    // Without this check an empty list would let the loop below pass with nothing built.
    ASSERT_FALSE(layouts.empty());
    for (const std::string& name : layouts) EXPECT_NE(registry.createSprite(name), nullptr) << name;

    // Skin layouts exist at every aspect code, their frame filling that stage.
    for (const auto& [code, stage] : kStages) {
        SCOPED_TRACE(code);
        for (const char* base : {"spr_MainBase", "spr_DemoPanel", "spr_LoginMain"})
            EXPECT_TRUE(registry.hasElement(base + code)) << base;
        auto frame = registry.createSprite("spr_MainBase" + code);
        ASSERT_NE(frame, nullptr);
        for (const char* button : {"btn_back", "btn_gold"})
            EXPECT_NE(std::dynamic_pointer_cast<rt::PackButton>(frame->getChildByName(button)), nullptr)
                << button;
        EXPECT_NE(frame->getChildByName("leftC"), nullptr);
        EXPECT_NE(frame->getChildByName("rightC"), nullptr);
        auto bg = std::dynamic_pointer_cast<rt::Scale9Image>(frame->getChildByName("bg"));
        ASSERT_NE(bg, nullptr);
        // The background must cover the stage to the pixel, for example 1024 by 768 for code "43".
        EXPECT_EQ(bg->imageWidth(), stage.first);
        EXPECT_EQ(bg->imageHeight(), stage.second);
        auto gold = frame->getChildByName("btn_gold");
        EXPECT_LE(gold->x() + gold->width(), stage.first) << "the gold button stays on the stage";
    }

    // The skins the toolkit's widgets ask for by name.
    for (const char* element : {"s9_btn_Green", "s9_btn_Red", "s9_btn_Purple", "s9_btn_Yellow",
                                "s9_btn_Disabled", "s9_btn_choose", "img_btn_guanbi", "img_coolDown",
                                "img_IconBg", "s9_itemSelected", "s9_bgSekuai", "s9_FrameRect", "img_cloud"})
        EXPECT_TRUE(registry.hasElement(element)) << element;
}

TEST_F(SampleAppTest, ThePanelFrameDrawsItsArt) {
    rt::AssetPackRegistry registry;
    bool loaded = false;
    registry.loadPack("UiAssets", app / "assets/ui", [&](double r) { loaded = r == 1.0; });
    ASSERT_GT(packtest::runFrames([&] { return loaded; }), 0);
    // The stage colour is given as RGB, but pixels are read back as RGBA, so bare stage appears
    // below as 0xff00ffff. Its size is the one kStages lists for code "169", to match the layout.
    auto stage = std::make_shared<rt::Stage>(1136, 640, 0xff00ff);
    auto frame = stage->addChild(registry.createSprite("spr_MainBase169"));
    testsupport::OffscreenRender render(1136, 640);
    render.render(*stage);
    render.saveIfAsked("sample-MainBase169");
    auto back = frame->getChildByName("btn_back");
    // Inside the back button: its fill, not the stage's magenta showing through.
    uint32_t pixel = render.pixel(int(back->x() + 10), int(back->y() + back->height() / 2));
    // The tolerance of 40 also rules out colours close to magenta, such as a very faint fill over
    // the stage.
    EXPECT_FALSE(testsupport::colorNear(pixel, 0xff00ffff, 40));
    EXPECT_EQ(pixel & 0xff, 0xffu);
}

TEST_F(SampleAppTest, StartUpPicturesDecode) {
    for (const char* file : {"assets/LoginBg.jpg", "assets/FirstBg.jpg", "assets/GaugeSkin.png",
                             "assets/GaugeBgSkin.png", "assets/QvLogo.png", "logo/kavrel.png"}) {
        SCOPED_TRACE(file);
        std::vector<uint8_t> bytes = readBytes(app / file);
        std::string error;
        auto pixels = rt::ImageCodec::decode(bytes, &error);
        ASSERT_TRUE(pixels) << error;
        EXPECT_GT(pixels->width, 0);
        bool jpeg = std::string(file).ends_with(".jpg");
        // The type is told from the bytes and must agree with the extension, so a PNG saved under
        // a .jpg name fails even though it decodes.
        EXPECT_EQ(rt::ImageCodec::sniff(bytes), jpeg ? rt::ImageType::Jpeg : rt::ImageType::Png);
    }
}

// Standard Base64, enough to read the map back.
std::vector<uint8_t> fromBase64(const std::string& text) {
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::vector<uint8_t> out;
    // Holds the bits read so far; count says how many of the lowest ones are not yet written out.
    uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        size_t v = alphabet.find(c);
        // Ends at the first character outside the alphabet. That handles the "=" padding, but a
        // space or line break ends it too, so the data must be one unbroken run from its first
        // character.
        if (v == std::string::npos) break;
        bits = bits << 6 | uint32_t(v);
        // Each character adds six bits, and a byte goes out once eight are waiting. For "TW" the
        // values 19 and 22 give 1238 in twelve bits; count drops to 4 and 1238 >> 4 = 77 is
        // written, the letter M. The cast to uint8_t drops higher bits that were written earlier.
        if ((count += 6) >= 8) out.push_back(uint8_t(bits >> (count -= 8)));
    }
    return out;
}

TEST_F(SampleAppTest, CityMapLayersHoldOneCellPerTile) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((app / "assetsPath/map/city.tmx").c_str()));
    pugi::xml_node map = doc.document_element();
    unsigned width = map.attribute("width").as_uint(), height = map.attribute("height").as_uint();
    // A map with no cells would make the size check below pass for empty layers.
    ASSERT_GT(width * height, 0u);
    EXPECT_GT(map.attribute("tilewidth").as_uint(), 0u);
    EXPECT_EQ(map.child("tileset").attribute("firstgid").as_uint(), 1u);
    EXPECT_FALSE(
        map.child("tileset").child("tile").child("properties").child("property").attribute("value").empty());

    int layers = 0;
    for (pugi::xml_node layer : map.children("layer")) {
        ++layers;
        std::vector<uint8_t> cells =
            rt::Zlib::decompress(fromBase64(layer.child("data").text().get()), 1 << 20);
        // Every cell takes four bytes, so a map of 10 by 10 tiles needs 400 per layer. Too few or
        // too many bytes both fail.
        EXPECT_EQ(cells.size(), size_t(width) * height * 4) << layer.attribute("name").value();
    }
    // Makes sure the loop checked something, since a map without layers would skip it.
    EXPECT_GE(layers, 1);
}

}  // namespace
