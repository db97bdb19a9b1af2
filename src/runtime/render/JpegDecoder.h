#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "runtime/render/Texture.h"

namespace rt {

// The JPEG decoder of the loading and login backgrounds: libjpeg-turbo
// writes RGBA rows straight into the pixels, where SDL_image gives RGB rows
// in a surface of their own that are then spread to RGBA. The settings are
// SDL_image's, so the pixels are the same. Four-channel (CMYK) files, and
// any file libjpeg refuses, are left to ImageCodec's general path, which
// decodes them or names what is wrong.
class JpegDecoder {
public:
    static std::optional<PixelData> decode(std::span<const uint8_t> bytes);
};

}  // namespace rt
