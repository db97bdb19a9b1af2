/*
 * Checks the fast PNG decoder by writing PNG files byte by byte and comparing its pixels with the
 * source picture and with libpng's result through SDL_image. The helpers build on one another:
 * rows are filtered, compressed with zlib, split into IDAT chunks and framed with lengths and
 * checksums. Controlling those steps lets the tests choose the row filters and damage one property
 * at a time. Files the fast decoder declines are also given to ImageCodec, which must decode them
 * or report an error.
 */
#include "runtime/render/PngDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "runtime/render/ImageCodec.h"
#include "support/RenderTestSupport.h"
#include "support/TestPaths.h"

using namespace rt;

namespace {

// Appends the value high byte first, the order PNG uses for its numbers: 600 becomes 00 00 02 58.
void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift : {24, 16, 8, 0}) out.push_back(uint8_t(v >> shift));
}

// Appends one chunk: length, type, data, checksum. The length counts the data alone, while the
// checksum covers type and data, hence the + 4. A chunk is thus 12 bytes longer than its data, so
// IHDR with 13 bytes takes 25. `type` must hold at least four characters.
void putChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    put32(out, uint32_t(data.size()));
    // Kept as an index, because the inserts below may move the vector's storage and leave a
    // pointer dangling.
    size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, uint32_t(crc32(0, out.data() + typeAt, uInt(data.size() + 4))));
}

// The 13 data bytes of an IHDR chunk. The defaults describe 8-bit RGBA (colour type 6) without
// interlacing; the two zeros are PNG's compression and filter methods.
std::vector<uint8_t> ihdr(uint32_t width, uint32_t height, uint8_t depth = 8, uint8_t colour = 6,
                          uint8_t interlace = 0) {
    std::vector<uint8_t> d;
    put32(d, width);
    put32(d, height);
    d.insert(d.end(), {depth, colour, 0, 0, interlace});
    return d;
}

// Chooses whichever of left (a), up (b) and up-left (c) lies nearest to a + b - c. Ties go to a,
// then b, then c, and decoders must agree on that order: for 11, 8, 10 the estimate is 9, b and c
// are both 1 away, and b wins.
int paethPredictor(int a, int b, int c) {
    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// The rows of an RGBA picture, each filtered with `filters[y % size]`, as a
// PNG's inflated image data: filter type, then the row's bytes.
std::vector<uint8_t> filteredRows(const PixelData& pixels, const std::vector<uint8_t>& filters) {
    const size_t rowBytes = size_t(pixels.width) * 4;
    std::vector<uint8_t> rows;
    for (size_t y = 0; y < size_t(pixels.height); ++y) {
        uint8_t filter = filters[y % filters.size()];
        rows.push_back(filter);
        const uint8_t* row = pixels.rgba.data() + y * rowBytes;
        const uint8_t* up = y ? row - rowBytes : nullptr;
        for (size_t i = 0; i < rowBytes; ++i) {
            // Neighbours are taken four bytes back, the same channel of the pixel to the left, and
            // count as 0 beyond the left or top edge. They come from the unfiltered picture, which
            // is what a decoder has rebuilt by then.
            int a = i >= 4 ? row[i - 4] : 0, b = up ? up[i] : 0, c = up && i >= 4 ? up[i - 4] : 0;
            int predicted = filter == 1   ? a
                            : filter == 2 ? b
                            : filter == 3 ? (a + b) / 2
                            : filter == 4 ? paethPredictor(a, b, c)
                                          : 0;
            // The difference is kept modulo 256: byte 5 predicted as 250 is stored as 11, and 250
            // + 11 wraps back to 5.
            rows.push_back(uint8_t(row[i] - predicted));
        }
    }
    return rows;
}

std::vector<uint8_t> zlibOf(const std::vector<uint8_t>& plain) {
    // Room for the worst case is reserved first; compress2 then replaces `size` with the length
    // written, and the vector is cut to it.
    uLongf size = compressBound(uLong(plain.size()));
    std::vector<uint8_t> out(size);
    if (compress2(out.data(), &size, plain.data(), uLong(plain.size()), 9) != Z_OK)
        throw std::runtime_error("zlib");
    out.resize(size);
    return out;
}

// A PNG of the picture with the rows' filters given, its image data split over `parts` IDAT chunks.
std::vector<uint8_t> pngOf(const PixelData& pixels, const std::vector<uint8_t>& filters, size_t parts = 2) {
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    putChunk(png, "IHDR", ihdr(uint32_t(pixels.width), uint32_t(pixels.height)));
    std::vector<uint8_t> data = zlibOf(filteredRows(pixels, filters));
    // Rounded up so that no tail is left over: 100 bytes in 3 parts give 34, 34 and 32. Very short
    // data may give fewer chunks than asked. `parts` must not be 0.
    size_t step = (data.size() + parts - 1) / parts;
    for (size_t at = 0; at < data.size(); at += step)
        putChunk(png, "IDAT",
                 std::vector<uint8_t>(data.begin() + long(at),
                                      data.begin() + long(std::min(at + step, data.size()))));
    putChunk(png, "IEND", {});
    return png;
}

// Pixels of every byte value, near neighbours alike and unlike, so that each
// filter's predictor meets ties and wraps around.
PixelData noisy(int width, int height) {
    // A fixed seed and unsigned arithmetic, which wraps by definition, make the picture repeatable
    // from run to run.
    uint32_t state = 12345;
    return testsupport::makePixels(width, height, [&](int x, int y) {
        state = state * 1103515245u + 12345u;
        uint32_t random = state >> 8;
        return (x + y) % 3 == 0 ? 0x80808080u + uint32_t(x) : random * 2654435761u;
    });
}

// Blocks of one colour (transparent ones among them) broken by a noisy
// column and a noisy row, so that a row's four-pixel step meets a row above
// of one colour, of two colours, and of noise.
PixelData flatStretches(int width, int height) {
    const PixelData noise = noisy(width, height);
    return testsupport::makePixels(width, height, [&](int x, int y) {
        if (x == 9 || y == 7) return noise.pixel(x, y);
        // Blocks are 6 pixels wide and 3 high. Pixel (13, 4) is in block 2 + 5 = 7 and gets a
        // colour; pixel (0, 0) is in block 0, a multiple of 4, and is fully transparent.
        const uint32_t block = uint32_t(x / 6 + 5 * (y / 3));
        return block % 4 == 0 ? 0u : 0x10204080u * block + 0x01030507u;
    });
}

// What SDL_image's libpng makes of the same bytes.
std::optional<PixelData> libpngDecode(const std::vector<uint8_t>& bytes) {
    IMG_Init(IMG_INIT_PNG);
    SDL_Surface* decoded = IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, "PNG");
    if (!decoded) return std::nullopt;
    // RGBA32 means the bytes R, G, B, A in memory on any machine, the same layout as the fast
    // decoder's output, so the two can be compared directly.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    PixelData out;
    out.width = rgba->w;
    out.height = rgba->h;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
        out.rgba.insert(out.rgba.end(), row, row + size_t(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace

TEST(PngDecoderTest, EveryRowFilterGivesThePixelsLibpngGives) {
    struct Picture {
        const char* name;
        PixelData pixels;
    };
    const std::vector<Picture> pictures = {
        // Seven pixels a row: the sixteen-byte steps end with a remainder.
        {"noisy", noisy(7, 12)},
        // Several four-pixel steps a row, stretches of one colour under a row
        // alike and unlike, and a remainder.
        {"flat stretches", flatStretches(23, 12)},
    };
    for (const Picture& picture : pictures) {
        // Lists shorter than the picture repeat down its rows. A single filter also meets the
        // first row, which has no row above; the mixed lists make a row depend on one decoded with
        // another filter.
        for (const std::vector<uint8_t>& filters : std::vector<std::vector<uint8_t>>{
                 {0}, {1}, {2}, {3}, {4}, {0, 1, 2, 3, 4}, {4, 3, 2, 1, 0, 2}}) {
            SCOPED_TRACE(testing::PrintToString(filters) + " on " + picture.name);
            const PixelData& original = picture.pixels;
            std::vector<uint8_t> png = pngOf(original, filters);
            ASSERT_TRUE(PngDecoder::handles(png));
            std::optional<PixelData> fast = PngDecoder::decode(png);
            ASSERT_TRUE(fast);
            EXPECT_EQ(fast->width, original.width);
            EXPECT_EQ(fast->height, original.height);
            EXPECT_EQ(fast->rgba, original.rgba);
            // The source comparison alone could pass if the encoder above and the decoder misread
            // PNG in the same way; libpng is the independent judge.
            std::optional<PixelData> reference = libpngDecode(png);
            ASSERT_TRUE(reference);
            EXPECT_EQ(fast->rgba, reference->rgba);
        }
    }
}

TEST(PngDecoderTest, TheSampleUiAtlasDecodesAsLibpngDecodesIt) {
    std::filesystem::path atlas = std::filesystem::path(testsupport::sampleAppDir()) / "assets/ui/ui_0.png";
    // The atlas is outside the test's control, so its absence skips the test instead of failing
    // it.
    if (testsupport::sampleAppDir().empty() || !std::filesystem::exists(atlas))
        GTEST_SKIP() << "no sample app";
    std::ifstream in(atlas, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::optional<PixelData> fast = PngDecoder::decode(bytes);
    std::optional<PixelData> reference = libpngDecode(bytes);
    ASSERT_TRUE(fast);
    ASSERT_TRUE(reference);
    EXPECT_EQ(fast->width, reference->width);
    EXPECT_EQ(fast->height, reference->height);
    EXPECT_TRUE(fast->rgba == reference->rgba);
}

TEST(PngDecoderTest, OtherKindsAreLeftToTheGeneralPath) {
    struct Case {
        const char* what;
        std::vector<uint8_t> header;
    };
    // Each header differs from the accepted 8-bit, non-interlaced RGBA form in one respect: colour
    // type, depth, interlacing or size.
    const Case cases[] = {
        {"RGB", ihdr(4, 4, 8, 2)},
        {"palette", ihdr(4, 4, 8, 3)},
        {"grey and alpha", ihdr(4, 4, 8, 4)},
        {"16-bit RGBA", ihdr(4, 4, 16, 6)},
        {"interlaced", ihdr(4, 4, 8, 6, 1)},
        {"no width", ihdr(0, 4)},
        {"wider than any picture", ihdr(uint32_t(ImageCodec::MAX_SIDE) + 1, 4)},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
        putChunk(png, "IHDR", c.header);
        putChunk(png, "IEND", {});
        EXPECT_FALSE(PngDecoder::handles(png)) << c.what;
        EXPECT_FALSE(PngDecoder::decode(png)) << c.what;
    }
    // Such a picture still decodes, by SDL_image.
    PixelData rgb = testsupport::makePixels(3, 2, [](int x, int) { return x ? 0x102030ffu : 0xffffffffu; });
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 24, SDL_PIXELFORMAT_RGB24);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            // Rows are found by pitch, since three pixels of three bytes take 9 bytes and SDL pads
            // them. The alpha byte is dropped without loss, because the source pixels are opaque.
            uint8_t* p = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * 3;
            uint32_t v = rgb.pixel(x, y);
            p[0] = uint8_t(v >> 24), p[1] = uint8_t(v >> 16), p[2] = uint8_t(v >> 8);
        }
    testsupport::TempDir dir;
    ASSERT_EQ(IMG_SavePNG(surface, dir.file("rgb.png").c_str()), 0);
    SDL_FreeSurface(surface);
    std::ifstream in(dir.file("rgb.png"), std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_FALSE(PngDecoder::handles(bytes));
    std::optional<PixelData> decoded = ImageCodec::decode(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->rgba, rgb.rgba);
}

TEST(PngDecoderTest, AFileItDoesNotTakeWholeIsDeclined) {
    const PixelData original = noisy(5, 6);
    const std::vector<uint8_t> good = pngOf(original, {0, 1, 2, 3, 4}, 3);
    const size_t firstData = 8 + 25;  // after the signature and IHDR
    // Puts a chunk between IHDR and the first IDAT, where PNG allows ancillary ones. Flipping a
    // bit of the last byte spoils the checksum and leaves the data alone.
    auto withChunkAfterHeader = [&](const char* type, std::vector<uint8_t> data, bool badChecksum) {
        std::vector<uint8_t> chunk;
        putChunk(chunk, type, data);
        if (badChecksum) chunk.back() ^= 1;
        std::vector<uint8_t> png = good;
        png.insert(png.begin() + long(firstData), chunk.begin(), chunk.end());
        return png;
    };
    // Wraps inflated rows of the caller's choosing in a file with correct checksums that states 5
    // x 6 pixels. A row is 1 + 5 * 4 = 21 bytes, so the header calls for exactly 126.
    auto rowsOf = [&](std::vector<uint8_t> rows) {
        std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
        putChunk(png, "IHDR", ihdr(5, 6));
        putChunk(png, "IDAT", zlibOf(rows));
        putChunk(png, "IEND", {});
        return png;
    };
    std::vector<uint8_t> rows = filteredRows(original, {2});

    // A skipped ancillary chunk's checksum is not looked at, as libpng does not.
    std::optional<PixelData> withText = PngDecoder::decode(withChunkAfterHeader("tEXt", {'a', 0, 'b'}, true));
    ASSERT_TRUE(withText);
    EXPECT_EQ(withText->rgba, original.rgba);

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    std::vector<uint8_t> badData = good;
    // Offset 10 passes the chunk's length and type (8 bytes) and the two-byte zlib header, so the
    // flipped bit falls in the compressed data.
    badData[firstData + 10] ^= 0x40;  // inside the first IDAT: its checksum fails
    cases.push_back({"an IDAT's checksum fails", badData});
    // IEND takes 12 bytes, so removing 20 also cuts 8 from the last IDAT chunk; removing 12, as
    // below, ends the file cleanly between chunks.
    cases.push_back({"cut inside a chunk", std::vector<uint8_t>(good.begin(), good.end() - 20)});
    cases.push_back({"no IEND", std::vector<uint8_t>(good.begin(), good.end() - 12)});
    std::vector<uint8_t> longChunk = good;
    // The high byte 0x7f keeps the length within PNG's limit of 2^31 - 1, so it is the file's end
    // that rules it out.
    longChunk[firstData] = 0x7f;  // the first IDAT claims more bytes than the file holds
    cases.push_back({"a length past the end", longChunk});
    // A capital first letter marks a chunk as critical: a decoder that does not know it may not
    // skip it, unlike tEXt.
    cases.push_back({"an unknown critical chunk", withChunkAfterHeader("QUUX", {1, 2}, false)});
    std::vector<uint8_t> split = good;  // a tEXt between the first and the second IDAT
    {
        std::vector<uint8_t> text;
        putChunk(text, "tEXt", {'a', 0, 'b'});
        // Steps over the first IDAT: 12 bytes of framing plus its length. Two length bytes are
        // enough because this chunk is far shorter than 65536 bytes.
        size_t secondData = firstData + 12 + ((uint32_t(good[firstData + 2]) << 8) | good[firstData + 3]);
        split.insert(split.begin() + long(secondData), text.begin(), text.end());
    }
    // PNG requires the IDAT chunks to follow one another, so even a harmless chunk between them
    // breaks the rule.
    cases.push_back({"IDATs apart", split});
    cases.push_back({"too few rows", rowsOf(std::vector<uint8_t>(rows.begin(), rows.end() - 21))});
    std::vector<uint8_t> more = rows;
    more.insert(more.end(), {2, 1, 2, 3});
    cases.push_back({"too many rows", rowsOf(more)});
    std::vector<uint8_t> badFilter = rows;
    badFilter[21 * 2] = 5;  // the third row's filter type
    cases.push_back({"a filter type past Paeth", rowsOf(badFilter)});
    std::vector<uint8_t> tall = rowsOf(rows);  // claims 16384 rows from a few bytes
    // The height sits at offset 20, after signature, chunk length, type and width. 16384 rows of
    // 21 bytes would need 344064 bytes, and the data inflates to 126.
    tall[8 + 8 + 4] = 0x00, tall[8 + 8 + 5] = 0x00, tall[8 + 8 + 6] = 0x40, tall[8 + 8 + 7] = 0x00;
    {
        // The checksum is made afresh over type and data, 17 bytes from offset 12, and stored at
        // 29. Without this the file could be declined for its checksum and the height would go
        // untested.
        uint32_t crc = uint32_t(crc32(0, tall.data() + 12, 17));
        for (int i = 0; i < 4; ++i) tall[29 + size_t(i)] = uint8_t(crc >> (24 - 8 * i));
    }
    cases.push_back({"more rows than its data can hold", tall});

    for (const Case& c : cases) {
        EXPECT_FALSE(PngDecoder::decode(c.bytes)) << c.what;
        // Framing concerns chunk lengths and the closing IEND. Wrong checksums, chunk order, row
        // counts and filter types therefore still count as well framed. The names must match the
        // `what` texts above exactly.
        const bool framed = std::string_view(c.what) != "cut inside a chunk" &&
                            std::string_view(c.what) != "no IEND" &&
                            std::string_view(c.what) != "a length past the end";
        EXPECT_EQ(PngDecoder::wellFramed(c.bytes), framed) << c.what;
        // The general path then decodes it or says why not; it never crashes.
        std::string error;
        std::optional<PixelData> general = ImageCodec::decode(c.bytes, &error);
        EXPECT_TRUE(general || !error.empty()) << c.what;
    }
}

// Found by fuzzing: 183 bytes whose one IDAT claims 16 MB. libpng, fed by
// SDL_image (which ignores a short read), inflated for over two minutes.
TEST(PngDecoderTest, AChunkLongerThanTheFileIsRefusedBeforeTheGeneralPath) {
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    putChunk(png, "IHDR", ihdr(600, 20));
    // 20 rows of 2401 zero bytes, meaning filter 0 and transparent pixels, which compress to very
    // little.
    std::vector<uint8_t> rows(size_t(600 * 4 + 1) * 20, 0);
    putChunk(png, "IDAT", zlibOf(rows));
    putChunk(png, "IEND", {});
    const size_t dataLength = 8 + 25;
    // Overwrites the IDAT length with 0x00fa0088, which is 16384136; the chunk's real data is left
    // as it was.
    png[dataLength] = 0x00, png[dataLength + 1] = 0xfa, png[dataLength + 2] = 0x00,
    png[dataLength + 3] = 0x88;
    EXPECT_FALSE(PngDecoder::wellFramed(png));
    std::string error;
    EXPECT_FALSE(ImageCodec::decode(png, &error));
    // Checking the message ties the refusal to the damaged framing; another error would not
    // satisfy it.
    EXPECT_NE(error.find("damaged PNG picture"), std::string::npos) << error;
}
