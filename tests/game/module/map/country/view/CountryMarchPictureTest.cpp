// Crossing route lines and marching armies of the three relations drawn
// offscreen at two zooms. Set SARNHOLT_TEST_SHOTS to a folder to keep the
// pictures.

#include <gtest/gtest.h>

#include "CountryMarchFixture.h"
#include "game/module/map/country/view/CountryArmyLayer.h"
#include "game/module/map/country/view/CountryMarchLayer.h"
#include "support/RenderTestSupport.h"

namespace countrytest {
namespace {

class CountryMarchPictureTest : public CountryMarchFixture, public ::testing::WithParamInterface<double> {};

TEST_P(CountryMarchPictureTest, CrossingRoutesAndArmies) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    game::CityData::player->allianceId = 9;
    at(1000);
    // Own (blue), alliance (green) and one against the alliance (red), crossing near the city.
    march(1, {.id = 1, .from = {116, 396}, .to = {124, 406}, .start = 990, .end = 1030});
    march(1, {.id = 2,
              .owner = 5,
              .alliance = 9,
              .from = {125, 395},
              .to = {115, 405},
              .start = 995,
              .end = 1025,
              .name = "Bea"});
    march(1, {.id = 3,
              .owner = 6,
              .alliance = 3,
              .from = {114, 400},
              .to = {127, 401},
              .start = 985,
              .end = 1035,
              .name = "Cyr"});
    auto red = game::MarchInfoData::getInstance().getVobyI64March("3");
    ASSERT_NE(red, nullptr);
    red->idTargetAlliance = game::UInt64::fromValue(9);
    country->marchLayer()->addMarch(*red);
    country->setCameraIsoPos(120, 400);
    country->setScaleX(GetParam());
    country->setScaleY(GetParam());
    settle(6);
    EXPECT_EQ(country->armyLayer()->numArmies(), 3u);
    ASSERT_EQ(game::StepMovie::numUsed(), 3u);

    testsupport::OffscreenRender render{int(stageWidth), int(stageHeight)};
    render.render(*stage);
    render.saveIfAsked("country-marches-" + std::to_string(int(GetParam() * 100)));
    // Somewhere on the screen each tint shows: blue, green and red dominated pixels.
    bool blue = false, green = false, red2 = false;
    for (int y = 0; y < int(stageHeight); y += 2)
        for (int x = 0; x < int(stageWidth); x += 2) {
            const uint32_t p = render.pixel(x, y);
            const int r = int(p >> 24), g = int((p >> 16) & 0xff), b = int((p >> 8) & 0xff);
            blue |= b > 180 && r < 60 && g < 60;
            green |= g > 180 && r < 60 && b < 60;
            red2 |= r > 180 && g < 60 && b < 60;
        }
    EXPECT_TRUE(blue);
    EXPECT_TRUE(green);
    EXPECT_TRUE(red2);
}

INSTANTIATE_TEST_SUITE_P(Zooms, CountryMarchPictureTest, ::testing::Values(1.0, 0.6),
                         [](const auto& info) { return "zoom" + std::to_string(int(info.param * 100)); });

}  // namespace
}  // namespace countrytest
