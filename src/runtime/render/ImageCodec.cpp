/*
 * Recognises PNG, JPEG and GIF data by its first bytes, reads the picture's size from the header
 * and decodes it to tightly packed RGBA rows. Decoding holds a size found in the header against
 * the limits first, then tries the project's own PNG and JPEG decoders, and turns to SDL_image for
 * what they return nothing for. Saving goes the other way, handing RGBA pixels to SDL_image as a
 * PNG. Failures come back as an empty or false result, with a text if the caller passed a string
 * for it.
 */
#include "runtime/render/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <bit>
#include <cstring>
#include <memory>

#include "runtime/render/JpegDecoder.h"
#include "runtime/render/PngDecoder.h"

namespace rt {
namespace {

void ensureImageLibrary() {
    // A static's initialiser runs once, so later calls cost next to nothing.
    static const bool ready = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        return true;
    }();
    (void)ready;
}

bool startsWith(std::span<const uint8_t> bytes, std::initializer_list<uint8_t> prefix) {
    // std::equal gets no end for the second range, so shorter input has to be turned away here.
    if (bytes.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

// The caller makes sure that four bytes exist from at on. Each is widened before its shift, as a
// byte of 0x80 or more shifted by 24 would not fit a signed int.
uint32_t bigEndian32(std::span<const uint8_t> b, size_t at) {
    return (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) | b[at + 3];
}

uint16_t bigEndian16(std::span<const uint8_t> b, size_t at) {
    return uint16_t((b[at] << 8) | b[at + 1]);
}

// Walks the JPEG markers up to the first start-of-frame, which holds the size.
std::optional<std::pair<int, int>> jpegSize(std::span<const uint8_t> b) {
    // Skips the two-byte start-of-image marker that sniff has already matched.
    size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xff) return std::nullopt;
        uint8_t marker = b[at + 1];
        if (marker == 0xff) {  // fill byte
            ++at;
            continue;
        }
        // These markers stand alone, with no length field behind them.
        if (marker == 0xd8 || (marker >= 0xd0 && marker <= 0xd7) || marker == 0x01) {
            at += 2;
            continue;
        }
        uint16_t length = bigEndian16(b, at + 2);
        // The length counts its own two bytes, so less than 2 is malformed.
        if (length < 2) return std::nullopt;
        // 0xc4, 0xc8 and 0xcc lie within the range but do not start a frame.
        bool startOfFrame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (startOfFrame) {
            if (at + 9 > b.size()) return std::nullopt;
            // Height is stored before width, hence the swapped offsets: for a marker at 20, height
            // is at 25 and width at 27.
            return std::pair<int, int>{bigEndian16(b, at + 7), bigEndian16(b, at + 5)};
        }
        // The 2 is for the marker itself: from 2, a segment of length 16 leads to 20.
        at += 2 + size_t(length);
    }
    return std::nullopt;
}

// The type names that SDL_image's typed loading goes by.
const char* typeName(ImageType type) {
    switch (type) {
        case ImageType::Png:
            return "PNG";
        case ImageType::Jpeg:
            return "JPG";
        case ImageType::Gif:
            return "GIF";
        case ImageType::Unknown:
            break;
    }
    return "";
}

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The pixels of an RGB24 surface, opaque, as SDL's conversion to RGBA32 gives them.
PixelData rgbaOfRgb(SDL_Surface& surface) {
    PixelData out;
    out.width = surface.w;
    out.height = surface.h;
    out.rgba.resize(size_t(out.width) * size_t(out.height) * 4);
    SDL_LockSurface(&surface);
    uint8_t* to = out.rgba.data();
    for (int y = 0; y < out.height; ++y) {
        // Rows start a pitch apart, which may be more than width times 3.
        const auto* from = static_cast<const uint8_t*>(surface.pixels) + size_t(surface.pitch) * size_t(y);
        int x = 0;
        if constexpr (std::endian::native == std::endian::little) {
            // Four pixels from three words: a byte at a time costs three times as much.
            constexpr uint32_t OPAQUE = 0xff000000;
            // Takes 12 bytes for each four pixels, so it stays within the row. A row of 10 pixels
            // goes through twice and leaves 2 to the loop below.
            for (; x + 4 <= out.width; x += 4, from += 12, to += 16) {
                uint32_t in[3];
                std::memcpy(in, from, sizeof in);
                // On little-endian, the top byte of in[0] is the second pixel's red. For bytes 10
                // 20 30 40, the first pixel becomes 10 20 30 ff and 40 moves down to begin the
                // second. OPAQUE covers whatever byte of the next pixel sits in the alpha place.
                const uint32_t pixels[4] = {in[0] | OPAQUE, in[0] >> 24 | in[1] << 8 | OPAQUE,
                                            in[1] >> 16 | in[2] << 16 | OPAQUE, in[2] >> 8 | OPAQUE};
                std::memcpy(to, pixels, sizeof pixels);
            }
        }
        for (; x < out.width; ++x, from += 3, to += 4) {
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
            to[3] = 0xff;
        }
    }
    SDL_UnlockSurface(&surface);
    return out;
}

}  // namespace

ImageType ImageCodec::sniff(std::span<const uint8_t> bytes) {
    if (startsWith(bytes, {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a})) return ImageType::Png;
    if (startsWith(bytes, {0xff, 0xd8, 0xff})) return ImageType::Jpeg;
    if (startsWith(bytes, {'G', 'I', 'F', '8'})) return ImageType::Gif;
    return ImageType::Unknown;
}

std::optional<std::pair<int, int>> ImageCodec::headerSize(std::span<const uint8_t> bytes) {
    switch (sniff(bytes)) {
        case ImageType::Png:
            // The IHDR chunk comes first: width and height at bytes 16..23.
            if (bytes.size() < 24) return std::nullopt;
            // Such a side would turn negative as an int and could then pass an upper limit, so
            // both sides are reported as the largest int instead.
            if (bigEndian32(bytes, 16) > uint32_t(INT32_MAX) || bigEndian32(bytes, 20) > uint32_t(INT32_MAX))
                return std::pair<int, int>{INT32_MAX, INT32_MAX};
            return std::pair<int, int>{int(bigEndian32(bytes, 16)), int(bigEndian32(bytes, 20))};
        case ImageType::Gif:
            if (bytes.size() < 10) return std::nullopt;
            // GIF stores the low byte first: 0x40 0x01 is 320.
            return std::pair<int, int>{bytes[6] | (bytes[7] << 8), bytes[8] | (bytes[9] << 8)};
        case ImageType::Jpeg:
            return jpegSize(bytes);
        case ImageType::Unknown:
            break;
    }
    return std::nullopt;
}

std::optional<PixelData> ImageCodec::decode(std::span<const uint8_t> bytes, std::string* error) {
    ImageType type = sniff(bytes);
    if (type == ImageType::Unknown) {
        setError(error, "not a PNG, JPEG or GIF picture");
        return std::nullopt;
    }
    // Done before decoding, so an oversized picture costs no pixel memory. The product is taken in
    // 64 bits because 65536 x 65536 already overflows an int.
    if (auto size = headerSize(bytes)) {
        auto [w, h] = *size;
        if (w > MAX_SIDE || h > MAX_SIDE || int64_t(w) * int64_t(h) > MAX_PIXELS) {
            setError(error, "picture too large: " + std::to_string(w) + "x" + std::to_string(h));
            return std::nullopt;
        }
    }
    // Atlases' pictures, the bulk of what is decoded, take the fast road.
    if (type == ImageType::Png) {
        // An empty result is not yet an error: a well-framed file still goes on to SDL_image,
        // while a badly framed one is refused here.
        if (std::optional<PixelData> pixels = PngDecoder::decode(bytes)) return pixels;
        if (!PngDecoder::wellFramed(bytes)) {
            setError(error, "damaged PNG picture: a chunk runs past the end of the file, or IEND is missing");
            return std::nullopt;
        }
    }
    if (type == ImageType::Jpeg) {
        if (std::optional<PixelData> pixels = JpegDecoder::decode(bytes)) return pixels;
    }
    ensureImageLibrary();
    // The stream reads straight from bytes without copying them, and its length is an int, hence
    // the cap.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(std::min<size_t>(bytes.size(), INT32_MAX)));
    if (!rw) {
        setError(error, SDL_GetError());
        return std::nullopt;
    }
    // The 1 hands rw over: SDL_image closes it whether or not loading succeeds, so it must not be
    // closed again here.
    SurfacePtr decoded(IMG_LoadTyped_RW(rw, 1, typeName(type)));
    if (!decoded) {
        setError(error, std::string("undecodable picture: ") + IMG_GetError());
        return std::nullopt;
    }
    // JPEGs come as RGB bytes: spread into RGBA here, without SDL's general conversion.
    if (decoded->format->format == SDL_PIXELFORMAT_RGB24 && decoded->w > 0 && decoded->h > 0)
        return rgbaOfRgb(*decoded);
    // Brings other layouts, such as palettes, to bytes in R, G, B, A order.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) {
        setError(error, "picture has no pixels");
        return std::nullopt;
    }
    PixelData out;
    out.width = rgba->w;
    out.height = rgba->h;
    size_t row = size_t(out.width) * 4;
    out.rgba.resize(row * size_t(out.height));
    SDL_LockSurface(rgba.get());
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    // Copied row by row, since the surface's pitch may be wider than the packed row.
    for (int y = 0; y < out.height; ++y)
        std::memcpy(out.rgba.data() + row * size_t(y), src + size_t(rgba->pitch) * size_t(y), row);
    SDL_UnlockSurface(rgba.get());
    return out;
}

bool ImageCodec::savePng(const PixelData& pixels, const std::string& path, std::string* error) {
    // The buffer must match the sides exactly, 24 bytes for 2 x 3, because SDL is given just a
    // pointer and trusts the sides.
    if (pixels.width <= 0 || pixels.height <= 0 ||
        pixels.rgba.size() != size_t(pixels.width) * size_t(pixels.height) * 4) {
        setError(error, "no pixels to save");
        return false;
    }
    ensureImageLibrary();
    // SDL only reads the pixels here, whatever the signature says.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.rgba.data()),
                                                          pixels.width, pixels.height, 32, pixels.width * 4,
                                                          SDL_PIXELFORMAT_RGBA32));
    // The surface borrows the caller's pixels; freeing it leaves them alone.
    if (!surface) {
        setError(error, SDL_GetError());
        return false;
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        setError(error, std::string("cannot save ") + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace rt
