/*
 * Checks ImageCodec on pictures built in memory: telling the type, decoding, reading sizes from
 * headers, refusing bad bytes and saving PNG. Test pixels are packed as 0xRRGGBBAA and encoded by
 * the test support code or by libjpeg directly. Decoded PNG is compared exactly with its source,
 * while JPEG, being lossy, is compared within a tolerance or with what SDL_image makes of the same
 * file. The tests share no state, since the helpers build fresh data on each call.
 */
#include "runtime/render/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <jpeglib.h>

#include "support/RenderTestSupport.h"

using namespace rt;
using testsupport::colorNear;
using testsupport::makePixels;

namespace {

// Odd squares are half-transparent red, even ones opaque green. The 0x80 alpha matters: a decoder
// that multiplied colour by alpha would return red 0x80 instead of 0xff.
PixelData checker() {
    return makePixels(4, 3, [](int x, int y) { return (x + y) % 2 ? 0xff000080u : 0x00ff00ffu; });
}

}  // namespace

TEST(ImageCodecTest, SniffsTheTypeFromTheBytes) {
    struct Case {
        std::vector<uint8_t> bytes;
        ImageType type;
    };
    const Case cases[] = {
        {{0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0}, ImageType::Png},
        {{0xff, 0xd8, 0xff, 0xe0}, ImageType::Jpeg},
        {{'G', 'I', 'F', '8', '9', 'a'}, ImageType::Gif},
        {{0x89, 'P', 'N', 'G'}, ImageType::Unknown},  // cut short
        {{'<', 'x', 'm', 'l'}, ImageType::Unknown},
        {{}, ImageType::Unknown},
    };
    for (const Case& c : cases) EXPECT_EQ(ImageCodec::sniff(c.bytes), c.type);
}

TEST(ImageCodecTest, DecodesPngAndJpegWithTheirPixels) {
    PixelData original = checker();
    auto png = ImageCodec::decode(testsupport::encodePng(original));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 4);
    EXPECT_EQ(png->height, 3);
    EXPECT_EQ(png->rgba, original.rgba);  // lossless, alpha kept straight

    // One flat colour leaves the lossy encoder no edges to blur, so the middle pixel can be held
    // to a tolerance of 6.
    PixelData flat = makePixels(16, 16, [](int, int) { return 0x3366ccffu; });
    auto jpeg = ImageCodec::decode(testsupport::encodeJpeg(flat));
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->width, 16);
    EXPECT_TRUE(colorNear(jpeg->pixel(8, 8), 0x3366ccff, 6));
}

namespace {

// A one-channel JPEG of `width` x `height`, straight from libjpeg.
std::vector<uint8_t> greyJpeg(int width, int height) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error manager must be in place before jpeg_create_compress, which may already report
    // through it. The standard one ends the process on a fatal error, so no return codes are
    // checked here.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 1;
    // The colour space has to be set before jpeg_set_defaults, which picks the file's own colour
    // space from it.
    info.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(static_cast<size_t>(width));
    // jpeg_write_scanlines advances next_scanline, which both ends this loop and varies the grey:
    // x 10 on row 2 gives 290 + 82 = 372, stored as 116.
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < width; ++x)
            row[size_t(x)] = uint8_t((x * 29 + int(info.next_scanline) * 41) % 256);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    // Finishing flushes the last bytes and settles `out` and `size`, so both are read only after
    // it. Destroying the compressor leaves the memory buffer to the caller, hence the free once it
    // is copied.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<uint8_t> bytes(out, out + size);
    std::free(out);
    return bytes;
}

}  // namespace

// JPEG pixels come as RGBA straight from the decoder: every pixel as SDL_image
// and SDL's own conversion give it, colour or grey, rows whose length leaves
// padding included, and a file cut short decoded as far as SDL_image takes it.
TEST(ImageCodecTest, JpegPixelsAreThoseOfSdlsConversion) {
    auto colour = [](int width, int height) {
        return testsupport::encodeJpeg(makePixels(width, height, [](int x, int y) {
            return uint32_t(x * 37 % 256) << 24 | uint32_t(y * 59 % 256) << 16 |
                   uint32_t((x + y) * 23 % 256) << 8 | 0xffu;
        }));
    };
    std::vector<uint8_t> cut = colour(64, 48);
    cut.resize(cut.size() * 2 / 3);
    // At three bytes a pixel, 13 pixels take 39 bytes and SDL pads the row to 40; 16 pixels take
    // 48 and need no padding.
    const std::pair<std::string, std::vector<uint8_t>> files[] = {
        {"13x7", colour(13, 7)}, {"1x1", colour(1, 1)},          {"16x16", colour(16, 16)},
        {"30x2", colour(30, 2)}, {"grey 21x9", greyJpeg(21, 9)}, {"cut short", cut},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        auto decoded = ImageCodec::decode(bytes);
        ASSERT_TRUE(decoded);

        // The stream reads `bytes` in place, so they must outlive the load; the final 1 makes
        // SDL_image close the stream.
        SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
        ASSERT_TRUE(loaded);
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_TRUE(rgba);
        PixelBytes expected;
        // Rows are copied one by one without the pitch's padding, because the decoded pixels are
        // expected tightly packed.
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(rgba->pitch) * size_t(y);
            expected.insert(expected.end(), row, row + size_t(rgba->w) * 4);
        }
        EXPECT_EQ(decoded->width, rgba->w);
        EXPECT_EQ(decoded->height, rgba->h);
        SDL_FreeSurface(rgba);
        EXPECT_EQ(decoded->rgba, expected);
    }
}

TEST(ImageCodecTest, RefusesBadBytesWithAReason) {
    std::vector<uint8_t> png = testsupport::encodePng(checker());
    std::vector<uint8_t> truncated(png.begin(), png.begin() + long(png.size() / 2));
    std::vector<uint8_t> garbledBody = png;
    // The signature and IHDR fill the first 33 bytes and stay intact, so the damage starts within
    // the chunk after them.
    for (size_t i = 40; i < garbledBody.size(); ++i) garbledBody[i] = uint8_t(i * 7);
    std::vector<uint8_t> hugeHeader = png;  // claims 100000 x 100000
    // Width and height are big-endian at offsets 16 and 20, after the signature (8), chunk length
    // (4) and type (4); 0x000186a0 is 100000.
    for (int i : {16, 20}) {
        hugeHeader[size_t(i)] = 0x00;
        hugeHeader[size_t(i) + 1] = 0x01;
        hugeHeader[size_t(i) + 2] = 0x86;
        hugeHeader[size_t(i) + 3] = 0xa0;
    }
    std::vector<uint8_t> jpegHeaderOnly = {0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10};
    std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o'};

    for (const auto* bytes : {&truncated, &garbledBody, &hugeHeader, &jpegHeaderOnly, &text}) {
        std::string error;
        EXPECT_FALSE(ImageCodec::decode(*bytes, &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(ImageCodecTest, ReadsTheStatedSizeFromHeaders) {
    EXPECT_EQ(ImageCodec::headerSize(testsupport::encodePng(checker())), (std::pair<int, int>{4, 3}));
    PixelData wide = makePixels(20, 7, [](int, int) { return 0xffffffffu; });
    EXPECT_EQ(ImageCodec::headerSize(testsupport::encodeJpeg(wide)), (std::pair<int, int>{20, 7}));
    // Three bytes carry the JPEG mark but no frame header, where the size is stated, so there is
    // no size to return.
    EXPECT_FALSE(ImageCodec::headerSize(std::vector<uint8_t>{0xff, 0xd8, 0xff}));
}

TEST(ImageCodecTest, SavePngRefusesEmptyPixelsAndBadPaths) {
    std::string error;
    EXPECT_FALSE(ImageCodec::savePng(PixelData{}, "/tmp/never.png", &error));
    EXPECT_FALSE(ImageCodec::savePng(checker(), "/nonexistent-folder/x.png", &error));
    EXPECT_FALSE(error.empty());
}
