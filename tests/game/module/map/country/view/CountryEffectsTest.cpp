// The state effects of the objects' state bits, the flags on the targets of
// marches and the teleport clips, with the uses of their frame atlases.

#include <gtest/gtest.h>

#include <set>

#include "CountryOverlayFixture.h"
#include "game/module/map/country/view/CountryFlagLayer.h"
#include "game/module/map/country/view/CountryTopEffectLayer.h"
#include "game/module/map/country/view/CountryTrans.h"
#include "game/module/map/country/view/CountryTransLayer.h"

namespace countrytest {
namespace {

using game::EventType;
using E = game::CountryBuildEvent;

constexpr uint32_t CITY = 3;
// The sample rows: bit 1 plays 20000 on top at (0, -30), bit 2 the shield
// 20001 on top at (0, 0), bit 4 plays 20002 under the objects (not on top).
constexpr uint32_t DUST = 20000, SHIELD = 20001, GROUND = 20002;

class CountryEffectsTest : public CountryOverlayFixture {
protected:
    game::CountryTopEffectLayer& effects() const { return *country->effectLayer(); }
    game::CountryFlagLayer& flags() const { return *country->flagLayer(); }
    game::CountryTransLayer& trans() const { return *country->transLayer(); }
    BuildPtr city(uint64_t id, uint32_t state, uint32_t x = 121, uint32_t y = 402) {
        auto build = object(id, CITY, 300100, x, y);
        build->sState = state;
        return build;
    }
    std::set<uint32_t> shown(const BuildPtr& build) const {
        std::set<uint32_t> ids;
        for (uint32_t id : {DUST, SHIELD, GROUND})
            if (effects().clipAt(key(build), id)) ids.insert(id);
        return ids;
    }
};

TEST_F(CountryEffectsTest, EachStateBitPlaysItsTopEffectAtItsOffset) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    struct Case {
        uint32_t state;
        std::set<uint32_t> clips;
    } const cases[] = {{0, {}}, {1, {DUST}}, {2, {SHIELD}},      {3, {DUST, SHIELD}},
                       {4, {}}, {5, {DUST}}, {7, {DUST, SHIELD}}};
    uint32_t x = 110;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        ++x;
        auto build = city(1000 + x, c.state, x);
        country->setCameraIsoPos(x, 402);  // clips are made for what is in view
        frame();
        add(build);
        settle(3);
        EXPECT_EQ(shown(build), c.clips);
        const rt::Point at = stagePos(build);
        if (auto dust = effects().clipAt(key(build), DUST)) {
            EXPECT_EQ(dust->x(), at.x);
            EXPECT_EQ(dust->y(), at.y - 30);
            EXPECT_DOUBLE_EQ(dust->fps(), 12);
            EXPECT_TRUE(dust->loop());
            EXPECT_EQ(dust->pivotY(), 96);
        }
        if (auto shield = effects().clipAt(key(build), SHIELD)) {
            EXPECT_EQ(shield->x(), at.x);
            EXPECT_EQ(shield->y(), at.y);
        }
    }
    EXPECT_TRUE(effects().isSort()) << "the clips are re-sorted by depth";
    EXPECT_EQ(uses("20002"), -1) << "an effect not on top is never loaded";
}

TEST_F(CountryEffectsTest, UpdatesRestartOrDropTheClipsAndATeleportLeavesTheOldCell) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    auto build = city(1, 3);
    add(build);
    settle(3);
    auto first = effects().clipAt(key(build), SHIELD);
    ASSERT_TRUE(first);
    run(0.3);
    EXPECT_GT(first->currentFrame(), 0);

    change(copy(build));
    settle(1);
    auto restarted = effects().clipAt(key(build), SHIELD);
    ASSERT_TRUE(restarted);
    EXPECT_NE(restarted, first);
    EXPECT_LE(restarted->currentFrame(), 1);
    EXPECT_EQ(uses("20001"), 1);

    auto calm = copy(build);
    calm->sState = 0;
    change(calm);
    settle(2);
    EXPECT_EQ(effects().numClips(), 0u);
    EXPECT_EQ(uses("20001"), 0);
    EXPECT_EQ(uses("20000"), 0);

    // A shielded city teleports from (121, 402) to (123, 404).
    auto shielded = city(2, 2, 125, 402);
    add(shielded);
    settle(2);
    leave(shielded, game::MapBuildDisappareActionType::MAP_OBJ_DISAPPARE_ACTION_TRANSAWAY);
    EXPECT_FALSE(effects().clipAt(key(shielded), SHIELD)) << "the removal took the clip";
    auto moved = copy(shielded);
    moved->sPosX = 123;
    moved->sPosY = 404;
    arrive(moved);
    EXPECT_EQ(moved->sOldPosX, 125u);
    run(1.0);
    EXPECT_TRUE(effects().clipAt(key(moved), SHIELD));
    EXPECT_EQ(moved->sOldPosX, 0u);
    EXPECT_EQ(moved->sOldPosY, 0u);
    EXPECT_EQ(effects().numClips(), 1u);
}

TEST_F(CountryEffectsTest, ClearsDropEveryClipEvenWhenTheStoreIsEmptied) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    for (const std::string& type : {E::CLEAR_LAY_DATA, EventType::RECONNET, std::string("logout")}) {
        SCOPED_TRACE(type);
        add(city(1, 3, 121));
        add(city(2, 2, 122));
        settle(3);
        ASSERT_EQ(effects().numClips(), 3u);
        add(city(3, 2, 123));
        game::MapInfoData::getInstnace().dispose();
        if (type == "logout")
            logout();
        else
            fire(type);
        settle(3);
        EXPECT_EQ(effects().numClips(), 0u);
        EXPECT_EQ(effects().numChildren(), 0);
        EXPECT_EQ(effects().numPending(), 0u);
        EXPECT_EQ(uses("20001"), 0);
        EXPECT_EQ(uses("20000"), 0);
        // The object layer's cells go too, so the same objects come again next round.
        fire(E::CLEAR_LAY_DATA);
    }
}

TEST_F(CountryEffectsTest, AtlasUsesFollowTheClipsAndFreeTheAtlasTenSecondsAfterTheLast) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    const std::string path = game::AssetsPathConfig::EFFECT_PATH + "20001";
    // The atlas loads for a; b and c wait in the loader's queue.
    auto a = city(1, 2, 121), b = city(2, 2, 122), c = city(3, 2, 123);
    add(a);
    add(b);
    add(c);
    EXPECT_EQ(engine::MovieClipManager::currentLoadUrl().value_or(""), path);
    EXPECT_EQ(effects().numPending(), 3u);
    // c goes while it waits: its request is withdrawn and takes no use.
    leave(c);
    EXPECT_EQ(effects().numPending(), 2u);
    settle(3);
    EXPECT_FALSE(effects().clipAt(key(c), SHIELD));
    EXPECT_EQ(effects().numClips(), 2u);
    EXPECT_EQ(uses("20001"), 2);

    leave(a);
    leave(b);
    EXPECT_EQ(uses("20001"), 0);
    run(9.5);
    EXPECT_TRUE(atlasLoaded("20001")) << "kept until 10 s after the last use";
    run(6);  // the loader sweeps every 5 s
    EXPECT_FALSE(atlasLoaded("20001"));

    // d goes while the atlas itself loads: its delivery gives the use back.
    auto d = city(4, 2, 124);
    add(d);
    ASSERT_EQ(engine::MovieClipManager::currentLoadUrl().value_or(""), path);
    leave(d);
    settle(3);
    EXPECT_FALSE(effects().clipAt(key(d), SHIELD));
    EXPECT_EQ(uses("20001"), 0);

    // While one cell shows the shield its atlas stays, however long.
    country->setCameraIsoPos(125, 402);  // clips are made for what is in view
    frame();
    auto e = city(5, 2, 125), f = city(6, 2, 126);
    add(e);
    settle(3);
    add(f);
    settle(1);
    leave(f);
    EXPECT_EQ(uses("20001"), 1);
    run(12);
    EXPECT_TRUE(atlasLoaded("20001"));
    EXPECT_TRUE(effects().clipAt(key(e), SHIELD));
}

TEST_F(CountryEffectsTest, FlagsStandOnTheTargetCentreByWhoseMarchItIs) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    at(1000);
    struct Case {
        const char* what;
        uint64_t owner;
        uint32_t alliance;
        uint32_t kingdom;
        uint32_t effect;  // 0: no flag
    } const cases[] = {
        {"own", 77, 0, 7, 30002},
        {"own in the alliance", 77, 9, 7, 30002},
        {"alliance member", 5, 9, 7, 30003},
        {"another alliance", 6, 3, 7, 30001},
        {"no alliance", 6, 0, 7, 30001},
        {"another kingdom", 6, 0, 8, 0},
    };
    uint64_t id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint32_t tx = 118 + uint32_t(id);
        march(1,
              {.id = ++id, .owner = c.owner, .alliance = c.alliance, .to = {tx, 405}, .kingdom = c.kingdom});
        settle(3);
        const std::string key = std::to_string(id);
        auto flag = flags().flagOf(key);
        ASSERT_EQ(flag != nullptr, c.effect != 0);
        if (!flag) continue;
        EXPECT_EQ(flags().effectOf(key), c.effect);
        EXPECT_DOUBLE_EQ(flag->fps(), 12);
        EXPECT_TRUE(flag->loop());
        EXPECT_EQ(flag->pivotX(), flag->texture()->width() / 2);
        EXPECT_EQ(flag->pivotY(), flag->texture()->height());
        EXPECT_EQ(flag->x(), centre(tx, 405).x);
        EXPECT_EQ(flag->y(), centre(tx, 405).y);
    }
    EXPECT_EQ(uses("30002"), 2);

    // A new target moves the flag; a march gone takes it, whatever kingdom is on view.
    march(2, {.id = 2, .owner = 77, .to = {130, 410}});
    EXPECT_EQ(flags().flagOf("2")->x(), centre(130, 410).x);
    EXPECT_EQ(flags().flagOf("2")->y(), centre(130, 410).y);
    game::CountryData::getInstance().curServerGroup = 8;
    gone(1, 2);
    game::CountryData::getInstance().curServerGroup = 7;
    EXPECT_FALSE(flags().flagOf("2"));
    EXPECT_EQ(uses("30002"), 1);

    // Stopping the scene takes every flag and leaves the state clips.
    add(city(50, 2, 121, 402));
    settle(3);
    country->stopMap();
    EXPECT_EQ(flags().numFlags(), 0u);
    EXPECT_EQ(uses("30001"), 0);
    EXPECT_EQ(country->effectLayer()->numClips(), 1u);
}

// A flag whose target stands off view is neither drawn nor stepped; it is
// both while its target is in view, wherever the camera or the target goes.
TEST_F(CountryEffectsTest, AFlagIsDrawnAndPlaysOnlyWhileItsTargetIsInView) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    at(1000);
    march(1, {.id = 2, .owner = 77, .to = {40, 100}});
    settle(3);
    auto flag = flags().flagOf("2");
    ASSERT_TRUE(flag);
    EXPECT_FALSE(flag->parent());
    EXPECT_FALSE(juggler->contains(flag));
    country->setCameraIsoPos(40, 100);
    frame();
    EXPECT_EQ(flag->parent(), &flags());
    EXPECT_TRUE(juggler->contains(flag));
    EXPECT_TRUE(flag->isPlaying());
    // A new target far from the camera takes it off; one back in view puts it on again.
    march(2, {.id = 2, .owner = 77, .to = {120, 400}});
    EXPECT_FALSE(flag->parent());
    EXPECT_FALSE(juggler->contains(flag));
    march(2, {.id = 2, .owner = 77, .to = {41, 101}});
    EXPECT_EQ(flag->parent(), &flags());
    EXPECT_TRUE(juggler->contains(flag));
    gone(1, 2);
    EXPECT_FALSE(juggler->contains(flag)) << "a flag gone stops";
}

TEST_F(CountryEffectsTest, AnArrivalIsPlacedWhenItsClipHasPlayedAndADepartureRunsBackwards) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    auto build = city(1, 0, 121, 402);
    add(build);
    count(E::ADD_MAP_BUILD);
    events.clear();
    leave(build, game::MapBuildDisappareActionType::MAP_OBJ_DISAPPARE_ACTION_TRANSAWAY);
    settle(1);
    ASSERT_EQ(trans().clips().size(), 1u);
    auto away = trans().clips()[0];
    EXPECT_FALSE(away->transData.has_value());
    auto atlas = engine::Pools::movieClipManager->getTextureAtlas("99999");
    ASSERT_TRUE(atlas);
    const auto frames = atlas->getTextures("99999");
    EXPECT_EQ(away->getFrameTexture(0), frames.back()) << "played backwards";
    EXPECT_EQ(away->x(), stagePos(build).x);
    EXPECT_EQ(away->y(), stagePos(build).y);

    auto moved = copy(build);
    moved->sPosX = 123;
    moved->sPosY = 404;
    arrive(moved);
    settle(1);
    ASSERT_EQ(trans().clips().size(), 2u);
    auto coming = trans().clips()[1];
    ASSERT_TRUE(coming->transData.has_value());
    EXPECT_EQ(coming->getFrameTexture(0), frames.front()) << "played forward";
    EXPECT_DOUBLE_EQ(coming->fps(), 24);
    EXPECT_FALSE(layer().spriteAt(123, 404) && layer().spriteAt(123, 404)->id64 == "1")
        << "not placed while its clip plays";
    EXPECT_EQ(count(E::ADD_MAP_BUILD), 0u);

    run(0.5);  // eight frames at 24 a second
    EXPECT_TRUE(trans().clips().empty());
    ASSERT_TRUE(layer().spriteAt(123, 404));
    EXPECT_EQ(layer().spriteAt(123, 404)->id64, "1");
    EXPECT_EQ(count(E::ADD_MAP_BUILD), 1u);
    EXPECT_FALSE(layer().spriteAt(121, 402) && layer().spriteAt(121, 402)->id64 == "1");
    EXPECT_EQ(uses("99999"), 0);

    // An arrival whose object has gone by the end of its clip places nothing.
    auto ghost = city(2, 0, 125, 404);
    arrive(ghost);
    settle(1);
    game::MapInfoData::getInstnace().remove(ghost->i64MapDataID, true);
    run(0.5);
    EXPECT_TRUE(trans().clips().empty());
    EXPECT_FALSE(layer().spriteAt(125, 404) && layer().spriteAt(125, 404)->id64 == "2");
}

}  // namespace
}  // namespace countrytest
