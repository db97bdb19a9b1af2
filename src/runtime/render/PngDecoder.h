#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "runtime/render/Texture.h"

namespace rt {

// The PNG decoder of the pictures atlases are made of: 8-bit RGBA rows, not
// interlaced. It inflates the image data in one go (libdeflate) and undoes
// the row filters several bytes at a time, several times faster than libpng on
// the UI atlas, which was most of the start to the login screen. Every other
// PNG, and any file it does not take whole (a bad checksum, too little or too
// much image data, a chunk cut short), is left to ImageCodec's general path,
// which decodes it or names what is wrong with it.
class PngDecoder {
public:
    // Whether the header is one of the kind this decoder reads.
    static bool handles(std::span<const uint8_t> bytes);
    // The picture's pixels, straight RGBA as ImageCodec gives them; none when
    // the file is not of that kind or not taken whole.
    static std::optional<PixelData> decode(std::span<const uint8_t> bytes);
    // Whether the file is whole as a sequence of chunks: the signature, then
    // chunks each within the file, up to IEND. SDL_image's reader ignores a
    // short read, so a chunk claiming more bytes than the file holds had
    // libpng inflate what is not there for minutes.
    static bool wellFramed(std::span<const uint8_t> bytes);
};

}  // namespace rt
