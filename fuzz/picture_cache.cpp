// The picture cache's entries lie in the writable folder, where anything may
// have changed them: any bytes read back as an entry are either refused (the
// picture decoded again) or give pixels whose count matches their size.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "runtime/app/Log.h"
#include "runtime/assetpack/PictureCache.h"
#include "runtime/io/File.h"

namespace {

constexpr std::string_view DIGEST = "0123456789abcdef0123456789abcdef";

const rt::PictureCache& cache() {
    static const rt::PictureCache instance(fuzzsupport::scratchFolder("picture-cache"));
    return instance;
}

fuzzsupport::Seeds seeds() {
    // A whole entry of a 2 x 1 picture, as the cache writes it.
    rt::PixelData pixels;
    pixels.width = 2;
    pixels.height = 1;
    pixels.rgba = {1, 2, 3, 4, 5, 6, 7, 8};
    cache().store("seed", DIGEST, pixels);
    const auto bytes = rt::File::readAll(cache().entryPath("seed"));
    return {bytes, fuzzsupport::bytesOf("SRNPIX01")};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    rt::setConsoleLogging(false);
    fuzzsupport::writeSeeds(*argc, *argv, seeds());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rt::File::writeAll(cache().entryPath("fuzz"), {data, size});
    if (auto pixels = cache().load("fuzz", DIGEST)) {
        if (pixels->width <= 0 || pixels->height <= 0 ||
            pixels->rgba.size() != size_t(pixels->width) * size_t(pixels->height) * 4)
            __builtin_trap();
    }
    return 0;
}
