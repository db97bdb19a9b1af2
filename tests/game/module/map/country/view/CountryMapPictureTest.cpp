// The country map drawn offscreen from the sample app's tile map and atlas at
// two aspect classes and three zooms, with objects of every drawn kind
// around the player's city. Set SARNHOLT_TEST_SHOTS to a folder to keep the
// pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "CountryMapFixture.h"
#include "game/module/map/country/net/MapBuild.h"
#include "support/RenderTestSupport.h"

namespace countrytest {
namespace {

struct Shot {
    const char* code;
    int width, height;
    double zoom;
};

class CountryMapPictureTest : public CountryMapFixture, public ::testing::WithParamInterface<Shot> {
protected:
    CountryMapPictureTest() {
        stageWidth = GetParam().width;
        stageHeight = GetParam().height;
    }
};

TEST_P(CountryMapPictureTest, GroundFeaturesAndObjectsFillTheView) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    placeSampleObjects();
    country->setScaleX(GetParam().zoom);
    country->setScaleY(GetParam().zoom);
    settle(3);
    const int w = GetParam().width, h = GetParam().height;
    testsupport::OffscreenRender render{w, h};
    render.render(*stage);
    render.saveIfAsked("country-" + std::string(GetParam().code) + "-" +
                       std::to_string(int(GetParam().zoom * 100)));
    // The ground covers the whole view, the right and bottom edges too.
    for (auto [x, y] : std::vector<std::pair<int, int>>{
             {2, 2}, {w - 3, 2}, {w / 2, h / 2}, {2, h - 3}, {w - 3, h - 3}, {w - 3, h / 2}})
        EXPECT_NE(render.pixel(x, y) >> 8, 0u) << x << "," << y << " at zoom " << GetParam().zoom;
    // Scaled, neighbouring diamonds still meet: down a strip of the ground no
    // thin line is much darker than the pixels a little above and below it (a
    // seam showed the black behind; the ground's own darker patches are wider).
    std::vector<uint32_t> greens;
    for (int y = 0; y < 150; ++y) greens.push_back((render.pixel(200, y) >> 16) & 0xFF);
    for (size_t y = 3; y + 3 < greens.size(); ++y)
        EXPECT_GE(greens[y] * 5, std::min(greens[y - 3], greens[y + 3]) * 4)
            << "a seam at 200," << y << " at zoom " << GetParam().zoom;
    // Drawn from kept scaled copies, the frame looks as one whose every copy
    // SDL scales as it is drawn.
    testsupport::OffscreenRender plain{w, h};
    plain.renderer().keepScaledCopies(false);
    plain.render(*stage);
    size_t differing = 0;
    int most = 0;
    for (size_t i = 0; i < render.pixels().rgba.size(); ++i) {
        const int d = std::abs(int(render.pixels().rgba[i]) - int(plain.pixels().rgba[i]));
        most = std::max(most, d);
        differing += d > 2;
    }
    EXPECT_LE(most, 8) << "at zoom " << GetParam().zoom;
    EXPECT_LE(differing, render.pixels().rgba.size() / 1000) << "at zoom " << GetParam().zoom;
}

INSTANTIATE_TEST_SUITE_P(Views, CountryMapPictureTest,
                         ::testing::Values(Shot{"169", 1136, 640, 0.8}, Shot{"169", 1136, 640, 1.0},
                                           Shot{"169", 1136, 640, 1.5}, Shot{"43", 1024, 768, 0.8},
                                           Shot{"43", 1024, 768, 1.0}, Shot{"43", 1024, 768, 1.5}),
                         [](const auto& info) {
                             return std::string(info.param.code) + "_" +
                                    std::to_string(int(info.param.zoom * 100));
                         });

}  // namespace
}  // namespace countrytest
