/*
 * Stores made-up pictures in a folder cache inside a temporary directory, reads them back, and
 * damages or marks the entry files to see how the cache reacts. An entry is found by picture name
 * and accepted only for the digest it was stored with. Planting a changed byte in an entry is how
 * the tests tell pixels read from the cache from pixels decoded afresh. The byte offsets used for
 * this follow the entry layout: width at 40, height at 44, pixels from 48, so a change of layout
 * must be made here too.
 */
#include "runtime/assetpack/PictureCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "PackFixture.h"
#include "runtime/app/Clock.h"
#include "runtime/app/Log.h"
#include "runtime/assetpack/AssetPack.h"
#include "runtime/assetpack/AssetPackLoader.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/codec/Md5.h"
#include "runtime/render/Texture.h"
#include "support/RenderTestSupport.h"

namespace {

using Bytes = std::vector<uint8_t>;
// As long as an MD5 in hex, which is the digest that decode() files its entries under.
const std::string DIGEST(32, 'a');
const std::string OTHER_DIGEST(32, 'b');

// Each position gets its own value, since y stays far below the step of 0x01020304 between
// columns, so swapped rows or columns would show up in a comparison.
rt::PixelData pixels(int width, int height) {
    return testsupport::makePixels(width, height, [](int x, int y) { return uint32_t(x * 0x01020304 + y); });
}

Bytes fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Opening the stream empties an existing file first, and the temporary stream closes at the end of
// the statement, so the next load() finds exactly these bytes.
void writeBytes(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
}

TEST(PictureCache, KeepsThePixelsOfOnePictureVersionUnderItsName) {
    testsupport::TempDir dir;
    rt::PictureCache cache(std::filesystem::path(dir.path()) / "pictures");
    EXPECT_FALSE(cache.load("ui/atlas.png", DIGEST));  // nothing stored yet
    rt::PixelData stored = pixels(7, 3);
    cache.store("ui/atlas.png", DIGEST, stored);
    auto loaded = cache.load("ui/atlas.png", DIGEST);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width, 7);
    EXPECT_EQ(loaded->height, 3);
    EXPECT_EQ(loaded->rgba, stored.rgba);
    EXPECT_FALSE(cache.load("ui/other.png", DIGEST));
    // Another version of the picture misses, and its pixels replace the old ones.
    EXPECT_FALSE(cache.load("ui/atlas.png", OTHER_DIGEST));
    // Storing under the same name replaces the entry instead of adding a second one, which the
    // count of files in the folder confirms below.
    cache.store("ui/atlas.png", OTHER_DIGEST, pixels(2, 2));
    EXPECT_FALSE(cache.load("ui/atlas.png", DIGEST));
    ASSERT_TRUE(cache.load("ui/atlas.png", OTHER_DIGEST));
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(cache.folder())) ++entries;
    EXPECT_EQ(entries, 1u);
}

TEST(PictureCache, RefusesDamagedEntriesWithAnErrorLine) {
    testsupport::TempDir dir;
    rt::PictureCache cache(std::filesystem::path(dir.path()) / "pictures");
    cache.store("atlas", DIGEST, pixels(4, 4));
    const Bytes good = fileBytes(cache.entryPath("atlas"));
    // Rewrites just the two sides in a good entry, low byte first, and leaves the pixel bytes
    // alone. For 20000 (0x4e20) bytes 40 to 43 become 20 4e 00 00. With withSize(4, 5) the header
    // asks for 80 pixel bytes while the entry still holds 64.
    auto withSize = [&](uint32_t width, uint32_t height) {
        Bytes b = good;
        for (int i = 0; i < 4; ++i) {
            b[40 + size_t(i)] = uint8_t(width >> (8 * i));
            b[44 + size_t(i)] = uint8_t(height >> (8 * i));
        }
        return b;
    };
    Bytes badMagic = good;
    badMagic[0] = 'X';
    const std::pair<const char*, Bytes> cases[] = {
        {"cut inside the header", Bytes(good.begin(), good.begin() + 20)},
        {"cut inside the pixels", Bytes(good.begin(), good.end() - 1)},
        {"longer than its pixels",
         [&] {
             Bytes b = good;
             b.push_back(0);
             return b;
         }()},
        {"another magic", badMagic},
        {"no pixels", withSize(0, 4)},
        {"sides beyond the limit", withSize(20000, 1)},
        {"a size the bytes do not hold", withSize(4, 5)},
    };
    // Each case overwrites the same entry and has its own log capture, so the count covers one
    // case only. The error line is what sets a damaged entry apart from a plain miss.
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        writeBytes(cache.entryPath("atlas"), bytes);
        rt::LogCapture log;
        EXPECT_FALSE(cache.load("atlas", DIGEST));
        EXPECT_EQ(log.count("[ERROR] "), 1u);
    }
}

// A pack read through a cache decodes its atlas once: the next load reads the
// cached pixels, until the picture changes.
TEST(PictureCache, ThePackLoaderReadsItsAtlasFromTheCacheUntilThePictureChanges) {
    rt::Clock::resetForTests();
    packtest::PackFolder folder;
    folder.writeAtlas();
    folder.writeManifest(packtest::manifest(R"("img_red": {"texture": "red"})"));
    testsupport::TempDir dir;
    auto cache = std::make_shared<rt::PictureCache>(std::filesystem::path(dir.path()) / "pictures");
    // Builds a new loader for every reading, so only the shared cache can carry pixels from one
    // call to the next. The point (1, 1) lies inside the red region, which starts at the atlas
    // corner. A failed load returns 0, which matches none of the expected colours.
    auto redAt = [&](const char* what) -> uint32_t {
        rt::AssetPackLoader loader("UiAssets", folder.path(), false, cache);
        while (!loader.step()) {
        }
        EXPECT_TRUE(loader.pack()) << what << ": " << loader.error();
        if (!loader.pack()) return 0;
        return loader.pack()->getTexture("red")->readPixels().pixel(1, 1);
    };
    EXPECT_EQ(redAt("decoded"), 0xff0000ffu);
    std::filesystem::path entry = cache->entryPath("UiAssets/atlas.png");
    ASSERT_TRUE(std::filesystem::exists(entry));
    // Marks the cached copy, so that reading it shows.
    Bytes marked = fileBytes(entry);
    // Pixel (1, 1) of the 32 wide atlas is number 33, so its bytes start at 48 + 132 = 180. They
    // are kept in the order red, green, blue, alpha, so setting the second one to 0x80 turns
    // 0xff0000ff into 0xff8000ff.
    size_t red = 48 + (1 * 32 + 1) * 4;
    marked[red + 1] = 0x80;
    writeBytes(entry, marked);
    EXPECT_EQ(redAt("cached"), 0xff8000ffu);
    // The colour differs from both the first one and the marked one, so the last check can pass
    // only if the new picture was really decoded.
    folder.writeAtlas("atlas", {{"red", 0, 0, 8, 8, 0xff0001ff}});
    EXPECT_EQ(redAt("changed picture"), 0xff0001ffu);
    rt::Clock::resetForTests();
}

}  // namespace

namespace {

// A cache that does not store still reads back what an earlier start kept.
TEST(PictureCache, ACacheThatDoesNotStoreReadsBackWhatIsKeptAndWritesNothing) {
    testsupport::TempDir dir;
    const std::filesystem::path folder = std::filesystem::path(dir.path()) / "pictures";
    rt::PictureCache(folder).store("ui/atlas.png", DIGEST, pixels(7, 3));
    // The second argument turns storing off. This cache can read the entry only because the one
    // above wrote it to the same folder.
    rt::PictureCache reading(folder, false);
    ASSERT_TRUE(reading.load("ui/atlas.png", DIGEST));
    reading.store("ui/atlas.png", OTHER_DIGEST, pixels(2, 2));
    EXPECT_TRUE(reading.load("ui/atlas.png", DIGEST)) << "the kept entry was replaced";
    // Decoding still has to give pixels when nothing may be stored; only the entry file is left
    // out.
    ASSERT_TRUE(reading.decode("/assets/Bg.jpg", testsupport::encodeJpeg(pixels(9, 5))));
    EXPECT_FALSE(std::filesystem::exists(reading.entryPath("/assets/Bg.jpg")));
}

// A JPEG is decoded once, then read back from its entry while the file stays
// the same (a mark planted in the entry shows); other pictures are decoded
// each time and keep no entry; bytes that do not decode give the reason.
TEST(PictureCache, DecodesAJpegOnceAndReadsItBackForTheSameFile) {
    testsupport::TempDir dir;
    rt::PictureCache cache(std::filesystem::path(dir.path()) / "pictures");
    const Bytes jpeg = testsupport::encodeJpeg(pixels(9, 5));
    auto decoded = cache.decode("/assets/Bg.jpg", jpeg);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 9);
    const std::filesystem::path entry = cache.entryPath("/assets/Bg.jpg");
    ASSERT_TRUE(std::filesystem::exists(entry));
    Bytes kept = fileBytes(entry);
    // Counted from the end, the last pixel's bytes are red, green, blue, alpha at 4, 3, 2 and 1,
    // so this flips bits of blue. In the 0xRRGGBBAA value of pixel (8, 4), the last of a 9 by 5
    // picture, that is an XOR with 0x5500. XOR with a nonzero value changes the byte whatever the
    // JPEG decoder made of it.
    kept[kept.size() - 2] ^= 0x55;  // a colour byte of the last pixel
    writeBytes(entry, kept);
    auto again = cache.decode("/assets/Bg.jpg", jpeg);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->pixel(8, 4), decoded->pixel(8, 4) ^ 0x5500u);
    // Another file under the name is decoded, and replaces the entry.
    const Bytes other = testsupport::encodeJpeg(pixels(4, 4));
    auto changed = cache.decode("/assets/Bg.jpg", other);
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->width, 4);
    // Loading with the MD5 of the encoded file shows which digest decode() uses, so load() and
    // decode() can share an entry.
    ASSERT_TRUE(cache.load("/assets/Bg.jpg", rt::Md5::hex(other)));

    const Bytes png = testsupport::encodePng(pixels(3, 2));
    auto fromPng = cache.decode("/assets/Gauge.png", png);
    ASSERT_TRUE(fromPng);
    // PNG keeps pixels exactly, so the whole picture can be compared; for the JPEG only sizes and
    // its own earlier result are.
    EXPECT_EQ(fromPng->rgba, pixels(3, 2).rgba);
    EXPECT_FALSE(std::filesystem::exists(cache.entryPath("/assets/Gauge.png")));

    std::string error;
    Bytes broken(jpeg.begin(), jpeg.begin() + 20);
    EXPECT_FALSE(cache.decode("/assets/Broken.jpg", broken, &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
