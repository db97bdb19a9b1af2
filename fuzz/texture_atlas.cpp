// Atlas descriptions come with downloaded packs; bad regions must be skipped,
// never trusted. The seeds are the sample app's atlas descriptions.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "runtime/render/Texture.h"
#include "runtime/render/TextureAtlas.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzsupport::Seeds seeds = fuzzsupport::sampleAppSeeds("assetsPath", {".xml"});
    // The atlases among the app's XML files (beside them: layouts and tables).
    const std::string_view mark = "<TextureAtlas";
    std::erase_if(seeds, [&](const std::vector<uint8_t>& s) {
        return std::string_view(reinterpret_cast<const char*>(s.data()), s.size()).find(mark) ==
               std::string_view::npos;
    });
    // Trimmed, rotated and out-of-bounds regions, which the real atlases may not all show.
    seeds.push_back(fuzzsupport::bytesOf(
        R"(<TextureAtlas imagePath="a.png"><SubTexture name="t" x="2" y="2" width="20" height="10" )"
        R"(frameX="-3" frameY="-1" frameWidth="26" frameHeight="12"/>)"
        R"(<SubTexture name="r" x="30" y="0" width="10" height="30" rotated="true"/>)"
        R"(<SubTexture name="o" x="60" y="60" width="40" height="40"/></TextureAtlas>)"));
    fuzzsupport::writeSeeds(*argc, *argv, seeds);
    return 0;
}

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
