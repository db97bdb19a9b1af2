// Atlas descriptions come with downloaded packs; bad regions must be skipped, never trusted.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/render/Texture.h"
#include "runtime/render/TextureAtlas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const rt::TexturePtr texture = rt::Texture::solid(64, 64, 0xffffffff);
    std::string_view xml(reinterpret_cast<const char*>(data), size);
    if (auto atlas = rt::TextureAtlas::fromXmlText(texture, xml)) {
        for (auto& region : atlas->getTextures()) {
            region->alphaAt(1, 1);
            double u, v;
            region->rootUv(0.5, 0.5, u, v);
        }
    }
    return 0;
}
