#include "runtime/assetpack/AtlasPrefetch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "PackFixture.h"
#include "runtime/app/Clock.h"
#include "runtime/assetpack/AssetPack.h"
#include "runtime/assetpack/AssetPackLoader.h"
#include "runtime/assetpack/PackFiles.h"
#include "runtime/assetpack/PictureCache.h"
#include "runtime/render/Texture.h"
#include "support/RenderTestSupport.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

std::string bytesOf(const packtest::PackFolder& folder, const std::string& image) {
    return rt::AtlasPicture::read(folder.path(), image, rt::AssetPackLoader::MAX_PICTURE_BYTES).bytes;
}

// The red region's pixel of the pack `folder` as its loader gives it; 0 when the pack is refused.
uint32_t redOf(const packtest::PackFolder& folder, std::shared_ptr<const rt::PictureCache> cache = nullptr) {
    rt::AssetPackLoader loader("UiAssets", folder.path(), false, std::move(cache));
    while (!loader.step()) {
    }
    EXPECT_TRUE(loader.pack()) << loader.error();
    return loader.pack() ? loader.pack()->getTexture("red")->readPixels().pixel(1, 1) : 0;
}

// Sets the green byte of the red region's pixel in a cached entry, so that reading it shows.
void markCached(const fs::path& entry, uint8_t green) {
    std::ifstream in(entry, std::ios::binary);
    Bytes bytes(std::istreambuf_iterator<char>(in), {});
    in.close();
    bytes[48 + (1 * 32 + 1) * 4 + 1] = green;
    std::ofstream(entry, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
}

class AtlasPrefetchTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Clock::resetForTests();
        rt::AtlasPrefetch::resetForTests();
        folder.writeAtlas();
        folder.writeManifest(packtest::manifest(R"("img_red": {"texture": "red"})"));
    }
    void TearDown() override {
        rt::AtlasPrefetch::resetForTests();
        rt::Clock::resetForTests();
    }

    packtest::PackFolder folder;
};

TEST_F(AtlasPrefetchTest, ThePixelsAreHandedOverOnceForTheFileTheyWereDecodedFrom) {
    const std::string bytes = bytesOf(folder, "atlas.png");
    EXPECT_FALSE(rt::AtlasPrefetch::take(folder.path(), "atlas.png", bytes));  // nothing started
    rt::AtlasPrefetch::start("UiAssets", folder.path(), nullptr);
    EXPECT_FALSE(rt::AtlasPrefetch::take(folder.path(), "other.png", bytes));
    EXPECT_FALSE(rt::AtlasPrefetch::take(folder.path(), "atlas.png", bytes + " "));  // another file
    auto pixels = rt::AtlasPrefetch::take(folder.path(), "atlas.png", bytes);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width, 32);
    EXPECT_EQ(pixels->height, 16);
    EXPECT_EQ(pixels->pixel(1, 1), 0xff0000ffu);
    EXPECT_FALSE(rt::AtlasPrefetch::take(folder.path(), "atlas.png", bytes));  // taken
    // A second start for the folder is ignored: it is not decoded again.
    rt::AtlasPrefetch::start("UiAssets", folder.path(), nullptr);
    EXPECT_FALSE(rt::AtlasPrefetch::take(folder.path(), "atlas.png", bytes));
}

// The manifest the thread parsed goes to the first taker that read the very
// same text; the loader then finds the pack's elements as from its own parsing.
TEST_F(AtlasPrefetchTest, TheManifestIsHandedOverOnceForTheTextItWasParsedFrom) {
    const std::string text =
        rt::readPackFile(folder.path(), "pack.json", rt::AssetPackLoader::MAX_MANIFEST_BYTES);
    EXPECT_FALSE(rt::AtlasPrefetch::takeManifest(folder.path(), text));  // nothing started
    rt::AtlasPrefetch::start("UiAssets", folder.path(), nullptr);
    EXPECT_FALSE(rt::AtlasPrefetch::takeManifest(folder.path(), text + " "));  // another text
    auto manifest = rt::AtlasPrefetch::takeManifest(folder.path(), text);
    ASSERT_TRUE(manifest);
    ASSERT_EQ(manifest->atlases().size(), 1u);
    EXPECT_EQ(manifest->atlases()[0].image, "atlas.png");
    EXPECT_EQ(manifest->numElements(), 1u);
    EXPECT_FALSE(rt::AtlasPrefetch::takeManifest(folder.path(), text));  // taken
    // The atlases are decoded all the same.
    EXPECT_TRUE(rt::AtlasPrefetch::take(folder.path(), "atlas.png", bytesOf(folder, "atlas.png")));

    rt::AtlasPrefetch::resetForTests();
    rt::AtlasPrefetch::start("UiAssets", folder.path(), nullptr);
    EXPECT_EQ(redOf(folder), 0xff0000ffu);
    EXPECT_FALSE(rt::AtlasPrefetch::takeManifest(folder.path(), text));  // the loader took it
}

// The loader takes the pixels decoded ahead (here read from a marked cache
// entry) over the cache as it is by then, and decodes a changed picture itself.
TEST_F(AtlasPrefetchTest, TheLoaderTakesThePixelsDecodedAheadUnlessThePictureChanged) {
    testsupport::TempDir dir;
    auto cache = std::make_shared<rt::PictureCache>(fs::path(dir.path()) / "pictures");
    ASSERT_EQ(redOf(folder, cache), 0xff0000ffu);
    const fs::path entry = cache->entryPath("UiAssets/atlas.png");
    markCached(entry, 0x80);
    EXPECT_FALSE(rt::AtlasPrefetch::finished(folder.path()));  // not started
    rt::AtlasPrefetch::start("UiAssets", folder.path(), cache);
    while (!rt::AtlasPrefetch::finished(folder.path()))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The loader's own cache read would now see the second mark.
    markCached(entry, 0x40);
    EXPECT_EQ(redOf(folder, cache), 0xff8000ffu);

    rt::AtlasPrefetch::resetForTests();
    rt::AtlasPrefetch::start("UiAssets", folder.path(), nullptr);
    folder.writeAtlas("atlas", {{"red", 0, 0, 8, 8, 0xff0001ff}});
    EXPECT_EQ(redOf(folder), 0xff0001ffu);
}

// What the thread cannot read is left to the loader, which refuses the pack as it always did.
TEST_F(AtlasPrefetchTest, APackTheThreadCannotReadIsRefusedByTheLoaderWithItsReason) {
    struct Case {
        const char* what;
        std::string manifest;
        std::string picture;  // written over atlas.png when not empty
        std::string reason;
    };
    const Case cases[] = {
        {"no manifest", "not json", "", "pack.json"},
        {"a missing picture", packtest::manifest("", R"([{"image": "gone.png", "regions": "atlas.xml"}])"),
         "", "'gone.png' is missing"},
        {"a picture that does not decode", packtest::manifest(""), "not a picture", "cannot be decoded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt::AtlasPrefetch::resetForTests();
        packtest::PackFolder pack;
        pack.writeAtlas();
        pack.writeManifest(c.manifest);
        if (!c.picture.empty()) pack.writeFile("atlas.png", c.picture);
        rt::AtlasPrefetch::start("UiAssets", pack.path(), nullptr);
        rt::AssetPackLoader loader("UiAssets", pack.path());
        while (!loader.step()) {
        }
        EXPECT_FALSE(loader.pack());
        EXPECT_NE(loader.error().find(c.reason), std::string::npos) << loader.error();
    }
}

}  // namespace
