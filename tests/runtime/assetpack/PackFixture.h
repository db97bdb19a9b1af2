#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/app/Clock.h"
#include "runtime/app/Timer.h"
#include "support/RenderTestSupport.h"

namespace packtest {

// One atlas region of a fixture pack: a rectangle of one colour.
struct Region {
    std::string name;
    int x, y, width, height;
    uint32_t rgba;
};

// The regions every fixture atlas holds unless a test says otherwise.
inline std::vector<Region> standardRegions() {
    return {{"red", 0, 0, 8, 8, 0xff0000ff},   {"green", 8, 0, 8, 8, 0x00ff00ff},
            {"blue", 16, 0, 8, 8, 0x0000ffff}, {"frame", 0, 8, 12, 8, 0xffffffff},
            {"f0", 24, 0, 4, 4, 0x111111ff},   {"f1", 28, 0, 4, 4, 0x222222ff}};
}

// A pack folder written from readable parts: atlases of flat-coloured
// regions and a pack.json given as text.
class PackFolder {
public:
    const std::string& path() const { return _dir.path(); }

    void writeAtlas(const std::string& base = "atlas",
                    const std::vector<Region>& regions = standardRegions()) {
        rt::PixelData pixels = testsupport::makePixels(32, 16, [&](int x, int y) -> uint32_t {
            for (const Region& r : regions)
                if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) return r.rgba;
            return 0;
        });
        _dir.write(base + ".png", testsupport::encodePng(pixels));
        std::string xml = "<TextureAtlas imagePath=\"" + base + ".png\">";
        for (const Region& r : regions)
            xml += fmt::format(R"(<SubTexture name="{}" x="{}" y="{}" width="{}" height="{}"/>)", r.name, r.x,
                               r.y, r.width, r.height);
        _dir.write(base + ".xml", xml + "</TextureAtlas>");
    }

    void writeManifest(const std::string& json) const { _dir.write("pack.json", json); }
    void writeFile(const std::string& name, const std::string& text) const { _dir.write(name, text); }

private:
    testsupport::TempDir _dir;
};

// A pack.json with one atlas file pair and the given elements (a JSON object body).
inline std::string manifest(const std::string& elements, const std::string& atlases = "") {
    std::string list = atlases.empty() ? R"([{"image": "atlas.png", "regions": "atlas.xml"}])" : atlases;
    return R"({"format": 1, "atlases": )" + list + R"(, "elements": {)" + elements + "}}";
}

// Moves the virtual clock on by frames of 1/60 s, firing timers as the app
// loop does, until `done` holds; returns the frames used (-1: not within `maxFrames`).
inline int runFrames(const std::function<bool()>& done, int maxFrames = 600) {
    for (int frame = 1; frame <= maxFrames; ++frame) {
        rt::Clock::advance(1.0 / 60);
        rt::Timer::fireDue();
        if (done()) return frame;
    }
    return -1;
}

}  // namespace packtest
