// A busy stretch of the country map around the player's city with every
// overlay, effect and monster layer at work (badges, plates, state icons,
// state clips, flags, a teleport, monsters with plates, a floating number,
// a checkpoint outcome), drawn offscreen at the three aspect classes. Set
// SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include "CountryOverlayFixture.h"
#include "game/data/vo/checkPoint/CheckPointWarReceiveVo.h"
#include "game/module/map/country/view/CountryBloodLayer.h"
#include "game/module/map/country/view/CountryBuildLevelLayer.h"
#include "game/module/map/country/view/CountryBuildNameLayer.h"
#include "game/module/map/country/view/CountryFlagLayer.h"
#include "game/module/map/country/view/CountryMonsterInfoLayer.h"
#include "game/module/map/country/view/CountryMonsterLayer.h"
#include "game/module/map/country/view/CountryStateLayer.h"
#include "game/module/map/country/view/CountryTopEffectLayer.h"
#include "game/module/map/country/view/CountryTransLayer.h"
#include "support/RenderTestSupport.h"

namespace countrytest {
namespace {

struct Aspect {
    const char* code;
    int width, height;
};

class CountryOverlayPictureTest : public CountryOverlayFixture, public ::testing::WithParamInterface<Aspect> {
protected:
    CountryOverlayPictureTest() {
        stageWidth = GetParam().width;
        stageHeight = GetParam().height;
    }
    static BuildPtr place(uint64_t id, uint32_t kind, uint32_t model, uint32_t x, uint32_t y,
                          const std::function<void(game::MapBuildReceiveVo&)>& fill = {}) {
        auto build = object(id, kind, model, x, y);
        if (fill) fill(*build);
        add(build);
        return build;
    }
};

TEST_P(CountryOverlayPictureTest, ABusyAreaShowsEveryOverlay) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    at(1000);
    // The player's city: a title, the peace shield and the dust clip.
    place(1, 3, 300102, 120, 400, [](auto& b) {
        b.i64Owner = game::UInt64::fromValue(77);
        b.sUserName = "Ana";
        b.nParam5 = 9;
        b.sAllianceAbbr = "LUX";
        b.nParam6 = 100;
        b.sState = 3;
        b.sLev = 12;
    });
    // A city from kingdom 12 holding captured generals.
    place(2, 3, 300104, 121, 397, [](auto& b) {
        b.i64Owner = game::UInt64::fromValue(5);
        b.sUserName = "Grim";
        b.nParam5 = 4;
        b.sAllianceAbbr = "ORC";
        b.sParam = 12;
        b.nParam6 = 10;
        b.sLev = 8;
    });
    place(3, 1, 200101, 119, 403, [](auto& b) { b.i64Owner = game::UInt64::fromValue(77), b.sLev = 7; });
    place(4, 1, 200102, 118, 398, [](auto& b) { b.i64Owner = game::UInt64::fromValue(5), b.nParam5 = 9; });
    place(5, 1, 200103, 121, 403, [](auto& b) { b.i64Owner = game::UInt64::fromValue(6), b.sLev = 3; });
    place(6, 1, 200104, 118, 402, [](auto& b) { b.sLev = 2; });
    auto wolf = place(7, 2, 400101, 119, 401, [](auto& b) {
        b.sType = 12;
        b.sLev = 3;
        b.nParam1 = 600;
        b.nParam2 = 1000;
        b.nParam7 = 1000 + 3725;
    });
    place(8, 2, 400101, 121, 399, [](auto& b) {
        b.sType = 12;
        b.sLev = 3;
        b.nParam1 = 1000;
        b.nParam2 = 1000;
        b.nParam7 = 1000 + 45;
        b.i64Owner = game::UInt64::fromValue(77);
    });
    place(9, 8, 800100, 118, 404, [](auto& b) { b.sLev = 3; });
    place(10, 7, 700100, 120, 405, [](auto& b) { b.sUserName = "x"; });
    place(11, 4, 400201, 119, 396, [](auto& b) {
        b.i64Owner = game::UInt64::fromValue(6);
        b.sUserName = "Cyr";
    });
    // Marches of the three relations and their flags.
    march(1, {.id = 1, .from = {120, 400}, .to = {119, 403}, .start = 990, .end = 1030});
    march(1, {.id = 2,
              .owner = 5,
              .alliance = 9,
              .from = {118, 398},
              .to = {121, 399},
              .start = 995,
              .end = 1025,
              .name = "Bea"});
    march(1, {.id = 3,
              .owner = 6,
              .alliance = 3,
              .from = {121, 403},
              .to = {120, 400},
              .start = 985,
              .end = 1035,
              .name = "Cyr"});
    settle(40);  // the loader fetches one atlas at a time
    // Now the moments: an arrival by teleport, a wound and a checkpoint won.
    auto guest = object(12, 3, 300101, 122, 401);
    guest->sUserName = "Dov";
    arrive(guest);
    auto hurt = copy(wolf);
    hurt->nParam1 = 480;
    change(hurt);
    auto war = std::make_shared<game::CheckPointWarReceiveVo>();
    war->nPosX = 120;
    war->nPosY = 405;
    engine::Pools::eventDispatcher->dispatchEventWith(game::CountryBuildEvent::SHOW_CHECKPOINT_RESULT, false,
                                                      war);
    run(0.2);

    EXPECT_GE(country->levelLayer()->numBadges(), 6u);
    EXPECT_GE(country->nameLayer()->numPlates(), 5u);
    EXPECT_GE(country->stateLayer()->numIcons(), 5u);
    EXPECT_EQ(country->effectLayer()->numClips(), 2u);
    EXPECT_EQ(country->flagLayer()->numFlags(), 3u);
    EXPECT_EQ(country->transLayer()->clips().size(), 1u);
    EXPECT_EQ(country->monsterLayer()->numModels(), 3u);
    EXPECT_EQ(country->monsterInfoLayer()->numPlates(), 2u);
    EXPECT_EQ(country->bloodLayer()->floating().size(), 2u);

    testsupport::OffscreenRender render{GetParam().width, GetParam().height};
    render.render(*stage);
    render.saveIfAsked(std::string("country-overlays-") + GetParam().code);
    // The monster plates' cyan health bars show somewhere.
    bool cyan = false;
    for (int y = 0; y < GetParam().height && !cyan; y += 2)
        for (int x = 0; x < GetParam().width && !cyan; x += 2) {
            const uint32_t p = render.pixel(x, y);
            const int r = int(p >> 24), g = int((p >> 16) & 0xff), b = int((p >> 8) & 0xff);
            cyan = r < 90 && g > 140 && b > 140 && std::abs(g - b) < 40;
        }
    EXPECT_TRUE(cyan);
}

INSTANTIATE_TEST_SUITE_P(Aspects, CountryOverlayPictureTest,
                         ::testing::Values(Aspect{"169", 1136, 640}, Aspect{"43", 1024, 768},
                                           Aspect{"32", 960, 640}),
                         [](const auto& info) { return std::string("aspect") + info.param.code; });

}  // namespace
}  // namespace countrytest
