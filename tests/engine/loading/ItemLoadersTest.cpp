/*
 * Runs the item loaders on real files in a temporary folder and checks their events, status and
 * decoded content. A test writes its fixtures through the ItemFolder member, usually runs a loader
 * through loadWith, and then inspects the outcome and the loader's content. Where the timing
 * inside load matters, the test drives the loader by hand instead. cfgFile and wkFile build the
 * two container formats in memory, so damaged variants can be cut from good ones. The system name
 * and assets path are global settings which ItemFolder sets and clears, so a test may change the
 * system without restoring it.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "engine/configs/OSType.h"
#include "engine/loading/CfgLoader.h"
#include "engine/loading/DataLoader.h"
#include "engine/loading/ImageLoader.h"
#include "engine/loading/ItemFolder.h"
#include "engine/loading/SWFLoader.h"
#include "engine/loading/WkLoader.h"
#include "engine/loading/XMLLoader.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/codec/Lzma.h"

using namespace engine;
using enginetest::ItemFolder;

namespace {

// What one load through an item loader gave.
struct Outcome {
    // Kept in order of arrival with repeats, so comparing the whole list also catches a doubled or
    // missing event.
    std::vector<std::string> events;
    std::string error;
    bool completed = false;
};

// Runs one load to its end and reports what was heard. The listeners last no longer than this
// call, so a loader used for a second call reports to the new Outcome alone.
Outcome loadWith(const std::shared_ptr<LoaderCore>& loader, const std::string& url,
                 const rt::Value& vars = {}) {
    Outcome out;
    loader->initilize(url, vars);
    std::vector<rt::ScopedListener> listeners;
    for (const char* type : {"open", "progress", "init", "complete", "error"})
        listeners.emplace_back(loader->addEventListener(type, [&out, type](rt::Event& e) {
            // Both captures stay valid: type points to a string literal, and out is declared
            // before the listeners that refer to it.
            out.events.push_back(type);
            if (std::string(type) == "error") out.error = static_cast<LoaderEvent&>(e).message();
            if (std::string(type) == "complete") out.completed = true;
        }));
    // The load may already have ended when this returns, as with a missing file; the loop below
    // then makes no turn.
    loader->load();
    // The limit of five pumps keeps a load that never ends from hanging the test. Such a load
    // returns with completed false and error empty, which is why the failure tests check both.
    for (int i = 0; i < 5 && !out.completed && out.error.empty(); ++i) ItemFolder::pumpFiles();
    return out;
}

// Bytes of a section container: sections as (tag, body writer), LZMA-compressed.
std::vector<uint8_t> cfgFile(
    const std::vector<std::pair<std::string, std::function<void(rt::ByteArray&)>>>& sections) {
    rt::ByteArray plain(rt::Endian::Big);
    for (const auto& [tag, body] : sections) {
        // The tag goes out as a two-byte length and its text, so "config" starts with the bytes 0,
        // 6. No length is written for the section body, so a reader has to know from the tag how
        // far the body reaches.
        plain.writeUTF(tag);
        // A null body leaves the bare tag, enough for sections that are refused by name.
        if (body) body(plain);
    }
    return rt::Lzma::compress(plain.bytes());
}

// Packs a description and a picture, each behind its own big-endian 32-bit length. For "<a/>" the
// file starts 0, 0, 0, 4, then the four characters, then the picture's length and bytes.
std::vector<uint8_t> wkFile(const std::string& xml, const std::vector<uint8_t>& picture) {
    rt::ByteArray out(rt::Endian::Big);
    out.writeUnsignedInt(uint32_t(xml.size()));
    out.writeUTFBytes(xml);
    out.writeUnsignedInt(uint32_t(picture.size()));
    out.writeBytes(picture);
    return out.bytes();
}

rt::Value configValue() {
    rt::Value v = rt::Value::object();
    v.set("level", 3);
    return v;
}

class ItemLoadersTest : public ::testing::Test {
protected:
    // Built anew for each test, so files and settings from one test do not reach the next.
    ItemFolder folder;
};

TEST_F(ItemLoadersTest, ImageArrivesAsDecodedBitmapWithItsEventsInOrder) {
    folder.writePng("item/1.img", 3, 2);
    auto loader = std::make_shared<ImageLoader>();
    Outcome out = loadWith(loader, "item/1.img");
    EXPECT_EQ(out.events, (std::vector<std::string>{"open", "progress", "init", "complete"}));
    // get_if gives null when the content is of another kind, and the pointer inside may itself be
    // empty, so both are asserted before the sizes are read.
    const BitmapPtr* bitmap = std::get_if<BitmapPtr>(&loader->content());
    ASSERT_TRUE(bitmap && *bitmap);
    EXPECT_EQ((*bitmap)->width, 3);
    EXPECT_EQ((*bitmap)->height, 2);
    EXPECT_EQ(loader->status(), "finished");
    // Without a "name" option the name is "loader_" followed by the address.
    EXPECT_EQ(loader->name(), "loader_item/1.img");
    EXPECT_EQ(loader->bytesRemaining(), 0);
    EXPECT_DOUBLE_EQ(loader->percentLoaded(), 1.0);
}

TEST_F(ItemLoadersTest, OptionsNameTheLoader) {
    folder.writePng("a.png", 1, 1);
    auto loader = std::make_shared<ImageLoader>();
    rt::Value vars = rt::Value::object();
    vars.set("name", "icon");
    vars.set("priority", 4);
    vars.set("smoothing", true);
    loadWith(loader, "a.png", vars);
    EXPECT_EQ(loader->name(), "icon");
    EXPECT_EQ(loader->priority(), 4);
    EXPECT_TRUE(loader->smoothing());
}

// Nothing pumps the file worker here, so the error has to arrive before load returns, whichever
// system is set.
TEST_F(ItemLoadersTest, MissingFileFailsInsideLoadOnEverySystem) {
    for (const char* os : {OSType::WIN, OSType::IOS, OSType::ANDROID}) {
        GameConfig::OS = os;
        auto loader = std::make_shared<ImageLoader>();
        loader->initilize("item/none.img");
        std::string message;
        rt::ScopedListener l = loader->addEventListener(
            "error", [&](rt::Event& e) { message = static_cast<LoaderEvent&>(e).message(); });
        loader->load();
        EXPECT_EQ(message, "item/none.img文件找不到") << os;
        EXPECT_EQ(loader->status(), "error") << os;
    }
}

TEST_F(ItemLoadersTest, PathsLeavingTheFolderAreRefusedLikeMissingFiles) {
    folder.writePng("x.png", 1, 1);
    // The three forms are a step up, an absolute path, and a path that enters a folder but climbs
    // out again: "a/../../x.png" comes down to "../x.png". The message equals the one for a
    // missing file, so a caller cannot tell the two cases apart.
    for (const char* url : {"../x.png", "/etc/passwd.png", "a/../../x.png"}) {
        Outcome out = loadWith(std::make_shared<ImageLoader>(), url);
        EXPECT_EQ(out.error, std::string(url) + "文件找不到") << url;
    }
}

TEST_F(ItemLoadersTest, RetriesUpToMaxTriesThenOneError) {
    auto loader = std::make_shared<ImageLoader>();
    rt::Value vars = rt::Value::object();
    vars.set("maxTries", 3);
    Outcome out = loadWith(loader, "item/none.img", vars);
    // Three tries give a single "error" and no "open", so listeners do not see the failed tries in
    // between.
    EXPECT_EQ(out.events, (std::vector<std::string>{"error"}));
    EXPECT_EQ(loader->curTries(), 3);

    // The count starts again for the next address of a reused loader.
    folder.writePng("item/2.img", 1, 1);
    EXPECT_TRUE(loadWith(loader, "item/2.img", vars).completed);
    EXPECT_EQ(loader->curTries(), 0);
}

// As there is no pump between load and the check, completion must happen inside load itself.
TEST_F(ItemLoadersTest, IosReadsTheFileWithinLoad) {
    GameConfig::OS = OSType::IOS;
    folder.writePng("a.png", 2, 2);
    auto loader = std::make_shared<ImageLoader>();
    loader->initilize("a.png");
    bool completed = false;
    rt::ScopedListener l = loader->addEventListener("complete", [&](rt::Event&) { completed = true; });
    loader->load();
    EXPECT_TRUE(completed);
}

TEST_F(ItemLoadersTest, ABrokenPictureFailsWithTheDecodersText) {
    // Sixteen bytes are the eight of the PNG signature, the seven of " broken" and the literal's
    // closing null. The signature is right but no valid chunk follows; the second file lacks even
    // the signature.
    folder.write("bad.png", std::string("\x89PNG\r\n\x1a\n broken", 16));
    folder.write("text.img", std::string("not a picture"));
    for (const char* url : {"bad.png", "text.img"}) {
        Outcome out = loadWith(std::make_shared<ImageLoader>(), url);
        EXPECT_FALSE(out.completed) << url;
        EXPECT_FALSE(out.error.empty()) << url;
    }
}

TEST_F(ItemLoadersTest, StopAndDispose) {
    folder.writePng("a.png", 1, 1);
    auto loader = std::make_shared<ImageLoader>();
    Outcome out;
    loader->initilize("a.png");
    rt::ScopedListener l = loader->addEventListener("complete", [&](rt::Event&) { out.completed = true; });
    loader->load();
    loader->dispose();  // before the read arrives: nothing more is heard
    ItemFolder::pumpFiles();
    EXPECT_FALSE(out.completed);
    EXPECT_EQ(loader->status(), "stopped");
    // The monostate alternative stands for "no content".
    EXPECT_TRUE(std::holds_alternative<std::monostate>(loader->content()));

    // The disposed loader is loaded again here, so dispose must leave it usable.
    loadWith(loader, "a.png");
    loader->stop();
    EXPECT_EQ(loader->status(), "finished");  // a finished load stays finished
}

TEST_F(ItemLoadersTest, DataAndXmlForms) {
    folder.write("raw.bin", std::string("\x01\x02\x03", 3));
    folder.write("doc.xml", std::string("<root><a>1</a></root>"));
    folder.write("bad.xml", std::string("<root><a>"));

    auto data = std::make_shared<DataLoader>();
    ASSERT_TRUE(loadWith(data, "raw.bin").completed);
    EXPECT_EQ(data->dataFormat(), "binary");
    const BytesContentPtr* bytes = std::get_if<BytesContentPtr>(&data->content());
    ASSERT_TRUE(bytes && *bytes);
    EXPECT_EQ((*bytes)->length(), 3u);

    rt::Value text = rt::Value::object();
    text.set("dataFormat", "text");
    // The same loader and file now give text, so the format follows the options of the latest load
    // rather than the first.
    ASSERT_TRUE(loadWith(data, "raw.bin", text).completed);
    EXPECT_EQ(std::get<rt::Value>(data->content()).asString(), "\x01\x02\x03");

    auto xml = std::make_shared<XMLLoader>();
    ASSERT_TRUE(loadWith(xml, "doc.xml").completed);
    EXPECT_EQ(xml->dataFormat(), "text");
    ASSERT_TRUE(xml->myXML());
    EXPECT_STREQ(xml->myXML()->child("root").child("a").text().get(), "1");
    // The loader that has just parsed a good document must still report the bad one.
    EXPECT_NE(loadWith(xml, "bad.xml").error.find("malformed XML"), std::string::npos);
}

TEST_F(ItemLoadersTest, WkHoldsADescriptionAndItsPicture) {
    folder.write("good.wk", wkFile("<TextureAtlas/>", ItemFolder::png(4, 2)));
    auto loader = std::make_shared<WkLoader>();
    ASSERT_TRUE(loadWith(loader, "good.wk").completed);
    const ContentRecordPtr* record = std::get_if<ContentRecordPtr>(&loader->content());
    ASSERT_TRUE(record && *record);
    EXPECT_STREQ((*record)->xml->document_element().name(), "TextureAtlas");
    EXPECT_EQ((*record)->bitmapdata->width, 4);
}

TEST_F(ItemLoadersTest, MalformedWkFilesFail) {
    // Source for "cut.wk" below: with five bytes gone, the stored picture length is five more than
    // the bytes that remain.
    std::vector<uint8_t> good = wkFile("<a/>", ItemFolder::png(1, 1));
    // The cases break the reading at different steps: no bytes, half a length field, a description
    // length of 4294967295 with one byte behind it, a short picture, an unclosed element, and
    // picture bytes that do not decode.
    const std::pair<const char*, std::vector<uint8_t>> cases[] = {
        {"empty.wk", {}},
        {"short.wk", {0, 0}},
        {"long-description.wk", {0xff, 0xff, 0xff, 0xff, '<'}},
        {"cut.wk", std::vector<uint8_t>(good.begin(), good.end() - 5)},
        {"bad-xml.wk", wkFile("<a>", ItemFolder::png(1, 1))},
        {"bad-picture.wk", wkFile("<a/>", {1, 2, 3})},
    };
    for (const auto& [name, bytes] : cases) {
        folder.write(name, bytes);
        Outcome out = loadWith(std::make_shared<WkLoader>(), name);
        EXPECT_FALSE(out.completed) << name;
        EXPECT_FALSE(out.error.empty()) << name;
    }
    // An empty file has its own message, the address plus a fixed text that differs from the one
    // for a missing file.
    EXPECT_EQ(loadWith(std::make_shared<WkLoader>(), "empty.wk").error, "empty.wk文件有问题");
}

TEST_F(ItemLoadersTest, CfgSections) {
    auto config = [](rt::ByteArray& b) { b.writeObject(configValue()); };
    folder.write("a.cfg", cfgFile({{"config", config}}));
    folder.write("b.cfg",
                 cfgFile({{"config", config}, {"database", [](rt::ByteArray& b) { b.writeInt(7); }}}));
    // The same object body under another tag arrives as a plain value instead of a content record,
    // so the tag decides the kind of content.
    folder.write("c.cfg", cfgFile({{"swf2data", config}}));

    auto loader = std::make_shared<CfgLoader>();
    ASSERT_TRUE(loadWith(loader, "a.cfg").completed);
    // This pointer looks into the loader's own content, so it is used before the next load on the
    // same loader.
    const ContentRecordPtr* record = std::get_if<ContentRecordPtr>(&loader->content());
    ASSERT_TRUE(record && *record);
    EXPECT_EQ((*record)->config["level"].asInt(), 3);

    ASSERT_TRUE(loadWith(loader, "b.cfg").completed);
    // With "config" first and "database" second, the content is the database bytes, not the config
    // record.
    const BytesContentPtr* database = std::get_if<BytesContentPtr>(&loader->content());
    ASSERT_TRUE(database && *database);
    EXPECT_EQ((*database)->readInt(), 7);  // positioned just after the tag

    ASSERT_TRUE(loadWith(loader, "c.cfg").completed);
    EXPECT_EQ(std::get<rt::Value>(loader->content())["level"].asInt(), 3);
}

TEST_F(ItemLoadersTest, CfgRefusesCodeSectionsAndMalformedInput) {
    // A length of 3 and three matching bytes make the section well formed, so the refusal comes
    // from its tag and not from damage.
    auto movie = [](rt::ByteArray& b) {
        b.writeUnsignedInt(3);
        b.writeBytes(std::vector<uint8_t>{'F', 'W', 'S'});
    };
    std::vector<uint8_t> good = cfgFile({{"config", [](rt::ByteArray& b) { b.writeObject(configValue()); }}});
    // Three files are refused for their tag. The others are damaged at different depths: not
    // compressed data, a stream missing its last three bytes, a tag that claims nine bytes but has
    // one, and a config body that is no readable object.
    const std::pair<const char*, std::vector<uint8_t>> cases[] = {
        {"swf.cfg", cfgFile({{"swf", movie}})},
        {"script.cfg", cfgFile({{"script", nullptr}})},
        {"unknown.cfg", cfgFile({{"music", nullptr}})},
        {"not-lzma.cfg", {1, 2, 3, 4}},
        {"cut.cfg", std::vector<uint8_t>(good.begin(), good.end() - 3)},
        {"cut-tag.cfg", rt::Lzma::compress(std::vector<uint8_t>{0, 9, 'c'})},
        {"bad-amf.cfg", cfgFile({{"config", [](rt::ByteArray& b) { b.writeByte(0x7f); }}})},
    };
    for (const auto& [name, bytes] : cases) {
        folder.write(name, bytes);
        // A new loader per case keeps the state of one failure out of the next.
        Outcome out = loadWith(std::make_shared<CfgLoader>(), name);
        EXPECT_FALSE(out.completed) << name;
        EXPECT_FALSE(out.error.empty()) << name;
    }
}

TEST_F(ItemLoadersTest, MovieFilesAreNeverLoaded) {
    folder.write("a.swf", std::string("FWS..."));
    Outcome out = loadWith(std::make_shared<SWFLoader>(), "a.swf");
    // The file exists, so the lone "error" without "open" shows a refusal and not a failed read.
    EXPECT_EQ(out.events, (std::vector<std::string>{"error"}));
    EXPECT_NE(out.error.find("a.swf"), std::string::npos);
}

}  // namespace
