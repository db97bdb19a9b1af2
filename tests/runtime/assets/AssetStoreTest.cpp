/*
 * Drives an asset store over files in a temporary folder and checks what it holds afterwards.
 * Addresses are queued, loadQueue() starts a batch, and update() or the static updateAll() does
 * the reading frame by frame while a callback receives the progress ratio. A resolver turns each
 * address into a path in the folder. Failing files are checked through the captured log, as they
 * must not stop the batch or keep the ratio from reaching 1.0.
 */
#include "runtime/assets/AssetStore.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "runtime/app/Log.h"
#include "runtime/render/ImageCodec.h"
#include "support/RenderTestSupport.h"

using namespace rt;
using testsupport::TempDir;

namespace {

// Red left of column 16 and blue from there on, the same split as the two regions in the
// description below, so a pixel tells which region it came from.
PixelData sheetPixels() {
    return testsupport::makePixels(32, 16, [](int x, int) { return x < 16 ? 0xff0000ffu : 0x0000ffffu; });
}

// The regions are listed out of order on purpose for the name tests, which expect walk_01 before
// walk_02.
const char* WALK_XML = R"(<TextureAtlas imagePath="walk.png">
    <SubTexture name="walk_02" x="16" y="0" width="16" height="16"/>
    <SubTexture name="walk_01" x="0" y="0" width="16" height="16"/>
</TextureAtlas>)";

class AssetStoreTest : public ::testing::Test {
protected:
    // Pictures get the extension .img, so a passing test shows that they were recognised by
    // content. The four bytes of lang.dat are neither picture nor XML and end up as a byte array.
    void SetUp() override {
        dir.write("walk.img", testsupport::encodePng(sheetPixels()));
        dir.write("walk.xml", std::string(WALK_XML));
        dir.write("photo.img", testsupport::encodeJpeg(sheetPixels()));
        dir.write("config.xml", std::string("<config><item id='1'/></config>"));
        dir.write("lang.dat", std::vector<uint8_t>{0x78, 0x9c, 0x01, 0x02});
        store.setResolver([this](const std::string& address) { return dir.file(address); });
    }

    // Drives the store frame by frame until its batches are done.
    int loadAll(std::vector<double>* ratios = nullptr) {
        store.loadQueue([ratios](double r) {
            if (ratios) ratios->push_back(r);
        });
        int frames = 0;
        while (store.isLoading() && frames < 100) {
            store.update();
            ++frames;
        }
        return frames;
    }

    // Declared before the store so that it is destroyed after it; the store's resolver uses this
    // folder through the fixture.
    TempDir dir;
    AssetStore store;
};

}  // namespace

TEST_F(AssetStoreTest, ProgressEndsAtExactlyOneWhenAFileIsMissing) {
    LogCapture log;
    store.setFilesPerFrame(1);
    store.enqueue("photo.img");
    store.enqueue("missing.img");
    store.enqueue("config.xml");
    EXPECT_EQ(store.numQueuedAssets(), 3u);
    std::vector<double> ratios;
    EXPECT_EQ(loadAll(&ratios), 3);  // one file a frame
    ASSERT_FALSE(ratios.empty());
    EXPECT_EQ(ratios.back(), 1.0);
    // The ratio must be exactly 1.0 once and never fall, since callers such as the pack tests
    // compare with 1.0 to learn that loading has ended. The missing file still counts as one step.
    EXPECT_EQ(std::count(ratios.begin(), ratios.end(), 1.0), 1);
    EXPECT_TRUE(std::is_sorted(ratios.begin(), ratios.end()));
    EXPECT_TRUE(log.contains("[ERROR] AssetStore: cannot read 'missing.img'"));
    EXPECT_TRUE(store.getTexture("photo"));
    EXPECT_TRUE(store.getXml("config"));
    EXPECT_EQ(store.numQueuedAssets(), 0u);
}

TEST_F(AssetStoreTest, LoadingWaitsForFramesAndAnEmptyQueueReportsAtOnce) {
    std::vector<double> ratios;
    store.loadQueue([&](double r) { ratios.push_back(r); });
    // With nothing queued the callback runs inside loadQueue() itself, before any update.
    EXPECT_EQ(ratios, std::vector<double>{1.0});

    store.enqueue("photo.img");
    store.loadQueue(nullptr);
    EXPECT_TRUE(store.isLoading());
    EXPECT_FALSE(store.getTexture("photo"));  // nothing before the first frame
    // The static call reaches this store without being given it, as a frame loop would do. A null
    // callback is accepted.
    AssetStore::updateAll();
    EXPECT_TRUE(store.getTexture("photo"));
    EXPECT_FALSE(store.isLoading());
}

TEST_F(AssetStoreTest, APictureAndItsDescriptionBecomeOneAtlas) {
    store.enqueue("walk.img");
    store.enqueue("walk.xml");
    // A single texture that shares the prefix, to show that name lookups merge it in sorted order
    // with the regions of the atlas.
    store.addTexture("walk_00", Texture::solid(2, 2, 0xffffffff));
    loadAll();
    TextureAtlasPtr atlas = store.getTextureAtlas("walk");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->getNames("walk_"), (std::vector<std::string>{"walk_01", "walk_02"}));
    EXPECT_FALSE(store.getXml("walk"));  // consumed by the atlas
    EXPECT_EQ(store.getTextureNames("walk"), (std::vector<std::string>{"walk_00", "walk_01", "walk_02"}));
    EXPECT_EQ(store.getTextures("walk_").size(), 3u);
    EXPECT_EQ(store.getTextures("walk_")[1], atlas->getTexture("walk_01"));
    EXPECT_EQ(store.getTexture("walk_02"), atlas->getTexture("walk_02"));
    // Column 20 is counted on the whole 32 wide sheet, as the region itself is only 16 wide:
    // readPixels() on a region gives the pixels of its atlas. Column 20 lies in the blue half.
    EXPECT_EQ(store.getTexture("walk_02")->readPixels().pixel(20, 4), 0x0000ffffu);
}

TEST_F(AssetStoreTest, ADescriptionWithoutItsPictureStaysXml) {
    LogCapture log;
    store.enqueue("walk.xml");
    loadAll();
    // The description names a picture, but walk.img was never queued, so no atlas can be made and
    // the XML stays available under its own name.
    EXPECT_FALSE(store.getTextureAtlas("walk"));
    EXPECT_TRUE(store.getXml("walk"));
    EXPECT_TRUE(log.contains("[ERROR] AssetStore: cannot make atlas 'walk'"));
}

TEST_F(AssetStoreTest, ContentDecidesTheKindWhateverTheExtension) {
    LogCapture log;
    dir.write("looks.png", std::string("just bytes"));
    // A byte order mark and spaces come before the first tag, and the file must still be taken for
    // XML.
    dir.write("markup.bin", std::string("\xef\xbb\xbf  <root/>"));
    dir.write("broken.xml", std::string("<root><unclosed></root>"));
    // A correct PNG signature followed by too little data: it is recognised as a picture and then
    // fails to decode.
    dir.write("broken.img", std::vector<uint8_t>{0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 1, 2, 3});
    dir.write("empty.img", std::vector<uint8_t>{});
    for (const char* f : {"looks.png", "markup.bin", "broken.xml", "broken.img", "empty.img", "lang.dat"})
        store.enqueue(f);
    std::vector<double> ratios;
    loadAll(&ratios);
    EXPECT_EQ(ratios.back(), 1.0);
    EXPECT_TRUE(store.getByteArray("looks"));
    EXPECT_TRUE(store.getXml("markup"));
    EXPECT_FALSE(store.getXml("broken"));
    EXPECT_FALSE(store.getTexture("broken"));
    EXPECT_FALSE(store.getByteArray("empty"));
    ASSERT_TRUE(store.getByteArray("lang"));
    EXPECT_EQ(store.getByteArray("lang")->size(), 4u);
    EXPECT_EQ(log.count("[ERROR] "), 3u);  // broken XML, broken picture, empty file
}

TEST_F(AssetStoreTest, NamesAndResolvers) {
    struct Case {
        const char* address;
        const char* name;
    };
    // Only the last extension is cut, so "x.tar.gz" gives "x.tar", and a query such as "?v=3" goes
    // as well. Both kinds of slash end a folder, and a name whose only dot is its first character
    // stays whole.
    const Case cases[] = {{"a/b/c.png", "c"},      {"x.tar.gz", "x.tar"},   {"icon.img?v=3", "icon"},
                          {"noext", "noext"},      {"dir\\win.png", "win"}, {".hidden", ".hidden"},
                          {"/abs/path/p.jpg", "p"}};
    for (const Case& c : cases) EXPECT_EQ(AssetStore::baseName(c.address), c.name) << c.address;

    LogCapture log;
    store.setResolver([this](const std::string& address) -> std::string {
        // An exception from the resolver refuses one file and puts its message in the log; the
        // rest of the batch goes on and the ratio still ends at 1.0.
        if (address.find("..") != std::string::npos) throw std::invalid_argument("leaves its folder");
        return dir.file(address);
    });
    store.enqueueWithName("photo.img", "picture");
    store.enqueue("../escape.img");
    std::vector<double> ratios;
    loadAll(&ratios);
    EXPECT_TRUE(store.getTexture("picture"));
    EXPECT_FALSE(store.getTexture("photo"));
    EXPECT_TRUE(log.contains("[ERROR] AssetStore: refused '../escape.img': leaves its folder"));
    EXPECT_EQ(ratios.back(), 1.0);
}

TEST_F(AssetStoreTest, RemovingReleasesPixelsOfRootsOnly) {
    auto root = Texture::solid(4, 4, 0xffffffff);
    auto region = Texture::fromRegion(root, {0, 0, 2, 2});
    store.addTexture("root", root);
    store.addTexture("region", region);
    store.removeTexture("region");
    EXPECT_FALSE(root->disposed());  // a region's removal leaves its atlas alone
    store.removeTexture("root");
    EXPECT_TRUE(root->disposed());
    EXPECT_FALSE(store.getTexture("root"));

    auto kept = Texture::solid(4, 4, 0xffffffff);
    store.addTexture("kept", kept);
    // Passing false takes the texture out of the store but keeps its pixels, for a caller that
    // goes on using it.
    store.removeTexture("kept", false);
    EXPECT_FALSE(kept->disposed());

    auto atlas = std::make_shared<TextureAtlas>(Texture::solid(8, 8, 0xffffffff));
    atlas->addRegion("r", {0, 0, 4, 4});
    store.addTextureAtlas("atlas", atlas);
    // Removing an atlas releases its texture. The test's own pointer keeps the atlas object alive,
    // so its state can still be read.
    store.removeTextureAtlas("atlas");
    EXPECT_TRUE(atlas->texture()->disposed());
    // Removing a name that is not held does nothing.
    store.removeXml("none");
    store.removeByteArray("none");
}

TEST_F(AssetStoreTest, CallbacksMayPurgeOrDestroyTheStore) {
    store.setFilesPerFrame(1);
    store.enqueue("photo.img");
    store.enqueue("config.xml");
    // The first update loads photo.img and reports it, and the callback then purges the store.
    // With one file per frame config.xml is still waiting at that point, and it must not appear
    // after the second update.
    store.loadQueue([this](double) { store.purge(); });
    store.update();
    store.update();
    EXPECT_FALSE(store.isLoading());
    EXPECT_FALSE(store.getXml("config"));

    auto owned = std::make_unique<AssetStore>();
    owned->setResolver([this](const std::string& a) { return dir.file(a); });
    owned->setFilesPerFrame(1);
    owned->enqueue("photo.img");
    owned->enqueue("config.xml");
    // Here the callback destroys the store in the middle of its own update, while updateAll() is
    // going through the stores. The second updateAll() checks that the destroyed store is no
    // longer reached.
    owned->loadQueue([&owned](double) { owned.reset(); });
    AssetStore::updateAll();
    EXPECT_FALSE(owned);
    AssetStore::updateAll();
}

TEST_F(AssetStoreTest, VerboseLogsAssetsComingAndGoing) {
    LogCapture log;
    // Added before verbose is switched on, so it must leave no line in the log.
    store.addXml("quiet", std::make_shared<pugi::xml_document>());
    EXPECT_FALSE(log.contains("[AssetStore]"));
    store.setVerbose(true);
    store.addByteArray("loud", std::make_shared<const std::vector<uint8_t>>());
    store.removeByteArray("loud");
    EXPECT_TRUE(log.contains("[AssetStore] Adding byte array 'loud'"));
    EXPECT_TRUE(log.contains("[AssetStore] Removing byte array 'loud'"));
    // At least one file per frame is required; with zero a batch could never move forward.
    EXPECT_THROW(store.setFilesPerFrame(0), std::invalid_argument);
}

// A store given a decoder (a picture cache's) decodes its pictures through it.
TEST_F(AssetStoreTest, DecodesItsPicturesThroughTheDecoderGiven) {
    std::vector<std::string> asked;
    store.setPictureDecoder(
        [&](const std::string& address, std::span<const uint8_t> bytes, std::string* error) {
            asked.push_back(address);
            return ImageCodec::decode(bytes, error);
        });
    store.enqueueWithName("photo.img", "photo");
    store.enqueueWithName("config.xml", "config");
    loadAll();
    // The decoder gets the address as it was queued, not the resolved path, and is asked for the
    // picture only, not for the XML file.
    EXPECT_EQ(asked, std::vector<std::string>{"photo.img"});
    ASSERT_TRUE(store.getTexture("photo"));
    EXPECT_EQ(store.getTexture("photo")->width(), sheetPixels().width);
}
