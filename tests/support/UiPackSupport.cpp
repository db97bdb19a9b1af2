/*
 * Drives pack loading to its end on the virtual clock, and builds a small pack on disk for tests
 * that need known colours. Both the sample app's pack and FlatPack's go through loadUiPack, which
 * hands back the registry whatever the outcome, so callers check hasPack.
 */
#include "support/UiPackSupport.h"

#include <cstdint>
#include <filesystem>
#include <vector>

#include "runtime/app/Clock.h"
#include "runtime/app/Timer.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "support/TestPaths.h"

namespace testsupport {

std::shared_ptr<rt::AssetPackRegistry> loadUiPack(const std::string& folder, const std::string& name) {
    auto registry = std::make_shared<rt::AssetPackRegistry>();
    bool done = false;
    registry->loadPack(name, folder, [&](double ratio) { done = ratio >= 1; });
    // Loading moves on only as the clock advances and due timers fire, so each turn does both. The
    // cap ends the wait when the ratio never reaches 1.
    for (int frame = 0; frame < 100000 && !done; ++frame) {
        rt::Clock::advance(1.0 / 60);
        rt::Timer::fireDue();
    }
    return registry;
}

std::shared_ptr<rt::AssetPackRegistry> sampleUiPack() {
    // The static is set on the first call, and a null result is kept too: a sample folder that
    // appears later in the process is not picked up.
    static std::shared_ptr<rt::AssetPackRegistry> pack = [] {
        std::filesystem::path folder = std::filesystem::path(sampleAppDir()) / "assets/ui";
        if (sampleAppDir().empty() || !std::filesystem::exists(folder / "pack.json"))
            return std::shared_ptr<rt::AssetPackRegistry>();
        auto registry = loadUiPack(folder.string());
        // A refused pack becomes null, so callers have one case to test for.
        return registry->hasPack("UiAssets") ? registry : nullptr;
    }();
    return pack;
}

FlatPack::FlatPack(const std::string& elements) {
    struct Region {
        const char* name;
        int x, y, w, h;
        uint32_t rgba;
    };
    // The three colours share the top row and "wide" lies below them, from y 8. The rest of the 32
    // x 16 picture stays transparent.
    const std::vector<Region> regions = {{"red", 0, 0, 8, 8, 0xff0000ff},
                                         {"green", 8, 0, 8, 8, 0x00ff00ff},
                                         {"blue", 16, 0, 8, 8, 0x0000ffff},
                                         {"wide", 0, 8, 16, 8, 0xffffffff}};
    rt::PixelData pixels = makePixels(32, 16, [&](int x, int y) -> uint32_t {
        for (const Region& r : regions)
            if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) return r.rgba;
        return 0;
    });
    _dir.write("atlas.png", encodePng(pixels));
    std::string xml = "<TextureAtlas imagePath=\"atlas.png\">";
    for (const Region& r : regions)
        xml += "<SubTexture name=\"" + std::string(r.name) + "\" x=\"" + std::to_string(r.x) + "\" y=\"" +
               std::to_string(r.y) + "\" width=\"" + std::to_string(r.w) + "\" height=\"" +
               std::to_string(r.h) + "\"/>";
    _dir.write("atlas.xml", xml + "</TextureAtlas>");
    _dir.write("pack.json", R"({"format": 1, "atlases": [{"image": "atlas.png", "regions": "atlas.xml"}], )"
                            R"("elements": {)" +
                                elements + "}}");
}

std::shared_ptr<rt::AssetPackRegistry> FlatPack::load(const std::string& name) const {
    return loadUiPack(path(), name);
}

}  // namespace testsupport
