// The home city scene built from the sample app folder's layout file, tile
// map, atlases, effects and configuration database, on a stage of its own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "CityScene.h"
#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/isolib/IsoImagePool.h"
#include "engine/loading/MovieClipManager.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/data/StoreTestSupport.h"
#include "game/data/tables/ConfigAnalyse.h"
#include "game/data/type/EventType.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/map/city/data/CityTempData.h"
#include "game/module/map/city/view/CityBuild.h"
#include "game/module/map/city/view/CityBuildLayer.h"
#include "game/module/map/city/view/CityMap.h"
#include "game/module/map/civilian/CivilianManager.h"
#include "game/module/map/pools/CityPools.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobView.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Clock.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/input/PinchZoomGesture.h"
#include "runtime/input/TouchProcessor.h"
#include "support/TestPaths.h"

namespace citytest {

// Gives a test its own stage, touch processor, event dispatcher and emptied scene stores, and
// builds a city on that stage. SetUp prepares the shared statics, buildCity lays the city out, and
// frame() moves loading, the clock, the juggler and the stage on together; settle and seconds
// repeat it. frame() does not advance the touch processor, so a test that sends touches does that
// itself. TearDown disposes the city and the stage before it resets the statics.
class CitySceneFixture : public storetest::StoreTest {
protected:
    // A skip or a failed ASSERT leaves only this function, so a derived SetUp goes on after
    // calling it and has to test IsSkipped() itself. TearDown runs even after a skip.
    void SetUp() override {
        StoreTest::SetUp();
        stage = std::make_shared<rt::Stage>(stageWidth, stageHeight, 0x000000);
        touchProcessor = std::make_unique<rt::TouchProcessor>(stage);
        const std::string app = testsupport::sampleAppDir();
        if (app.empty()) GTEST_SKIP() << "SARNHOLT_SAMPLE_APP is not set (run through ctest)";
        rt::PinchZoomGesture::resetForTests();
        engine::StageConstants::resetForTests();
        resetSceneStores();
        game::NoobManager::resetForTests();
        game::NoobData::resetForTests();
        game::NoobView::resetForTests();
        engine::Pools::eventDispatcher = std::make_shared<rt::EventDispatcher>();
        // The same juggler that frame() advances, so what the scene animates on it moves as the
        // test runs frames.
        engine::StageConstants::juggler = juggler;
        ASSERT_TRUE(loadSampleDatabase(*store));

        alertRoot = std::make_shared<rt::Sprite>();
        engine::JAlert::initilize(
            alertRoot, stageWidth, stageHeight, [] { return std::make_shared<rt::Quad>(10, 10, 0xeeeeee); },
            [] { return std::make_shared<engine::JButton>(std::make_shared<rt::Quad>(40, 40, 0xff0000)); });
        engine::JAlert::OK = 1;
        engine::JAlert::registerBtnFlag(1, "1", [](const std::string& label, double w, double h) {
            return std::make_shared<engine::JButton>(std::make_shared<rt::Quad>(w, h, 0x00ff00), label);
        });
    }
    void TearDown() override {
        // Null when the test was skipped or the city never laid out.
        if (city) city->dispose();
        city.reset();
        if (stage) stage->dispose();
        engine::JAlert::resetForTests();
        game::CivilianManager::resetForTests();
        game::NoobView::resetForTests();
        game::NoobData::resetForTests();
        engine::MovieClipManager::resetForTests();
        resetPools();
        engine::IsoImagePool::resetForTests();
        engine::StageConstants::resetForTests();
        game::AssetsPathConfig::resetForTests();
        rt::PinchZoomGesture::resetForTests();
        StoreTest::TearDown();
    }
    // CityBuildPool keeps the tile height of its first initialize call and ignores later ones, so
    // it has to be reset before another tile map can fill it.
    static void resetPools() {
        game::CityFloorPool::resetForTests();
        game::CityBuildPool::resetForTests();
        game::CityLevelPool::resetForTests();
    }

    // Loads and lays out the scene; `records` go into the city before the
    // layout file is merged (as the city stream leaves them).
    void buildCity(const std::vector<game::BuildDataVo>& records = {}) {
        // The member is assigned when layOutCity returns, so it is still null during the frames
        // run in there. ASSERT_TRUE ends just this helper; tests wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        city = layOutCity(*stage, stageWidth, stageHeight, records, [this] { frame(); });
        ASSERT_TRUE(city);
    }
    void pump() { pumpSceneStores(); }
    // Frames until nothing loads.
    void settle(int frames = 30) {
        // The count is fixed: 30 frames of 16 ms move the clock by 480 ms, settle(3) by 48 ms.
        for (int i = 0; i < frames; ++i) frame();
    }
    void frame(double seconds = 0.016) {
        pump();
        // The clock takes whole milliseconds and drops the rest: 0.0165 would advance it by 16 ms.
        rt::Clock::advanceMs(int64_t(seconds * 1000));
        juggler->advanceTime(seconds);
        stage->advanceTime(seconds);
    }
    void seconds(double total) {
        // Runs whole 50 ms frames, so a total between steps is rounded up: seconds(0.12) runs
        // three, 150 ms.
        for (double t = 0; t < total; t += 0.05) frame(0.05);
    }

public:
    static game::BuildDataVo record(uint32_t index, uint32_t type, uint32_t level, uint32_t status = 0,
                                    uint32_t id = 0) {
        game::BuildDataVo build;
        build.index = index;
        build.type = type;
        build.level = level;
        build.status = status;
        // An id of 0 counts as not given: record(5, ...) gets 1005.
        build.id = game::UInt64(id ? id : 1000 + index, 0);
        return build;
    }

protected:
    static void update(uint32_t index) {
        engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::CITY_BUILD_UPDATE_INFO, false,
                                                          std::any(index));
    }
    game::CityBuildLayer& layer() const { return *city->buildLayer(); }

    std::shared_ptr<rt::Juggler> juggler = std::make_shared<rt::Juggler>();
    // Set by a derived fixture before SetUp.
    double stageWidth = 960, stageHeight = 640;
    std::shared_ptr<rt::Stage> stage;
    std::unique_ptr<rt::TouchProcessor> touchProcessor;
    std::shared_ptr<rt::Sprite> alertRoot;
    std::shared_ptr<game::CityMap> city;
};

}  // namespace citytest
