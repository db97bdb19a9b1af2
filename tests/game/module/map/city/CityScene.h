// The home city scene from the sample app folder, for any fixture: the
// sample configuration database, the scene's picture stores, and a city laid
// out on a container of its own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/core/Pools.h"
#include "engine/isolib/IsoImagePool.h"
#include "engine/loading/MovieClipManager.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/data/CityData.h"
#include "game/data/MyStaticData.h"
#include "game/data/tables/ConfigAnalyse.h"
#include "game/module/map/city/data/CityTempData.h"
#include "game/module/map/city/view/CityMap.h"
#include "game/module/map/civilian/CivilianManager.h"
#include "game/module/map/pools/CityPools.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/codec/ByteArray.h"
#include "support/TestPaths.h"

namespace citytest {

// The sample app's configuration database, read into `store`.
inline ::testing::AssertionResult loadSampleDatabase(game::MyStaticData& store) {
    std::ifstream in(std::filesystem::path(testsupport::sampleAppDir()) / "assetsPath/data/database.cfg",
                     std::ios::binary);
    if (!in) return ::testing::AssertionFailure() << "no sample database: build the sample_app target";
    rt::ByteArray bytes(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}));
    game::ConfigAnalyse::initialize();
    if (!game::ConfigAnalyse::analyse(bytes, store))
        return ::testing::AssertionFailure() << "the sample database is refused";
    return ::testing::AssertionSuccess();
}

// The pictures, pools and walkers of a scene emptied, and the scene's folders
// those of the sample app.
inline void resetSceneStores() {
    engine::IsoImagePool::resetForTests();
    engine::MovieClipManager::resetForTests();
    game::CityFloorPool::resetForTests();
    game::CityBuildPool::resetForTests();
    game::CityLevelPool::resetForTests();
    game::CivilianManager::resetForTests();
    game::CityTempData::resetForTests();
    engine::Pools::isoAssetsManager = std::make_shared<rt::AssetStore>();
    engine::Pools::movieClipManager = std::make_shared<rt::AssetStore>();
    const std::string app = testsupport::sampleAppDir();
    game::AssetsPathConfig::MAP_PATH = app + "/assetsPath/map/";
    game::AssetsPathConfig::EFFECT_PATH = app + "/assetsPath/effect/";
}

// Loads what is queued in the scene's stores.
inline void pumpSceneStores() {
    for (const auto& store : {engine::Pools::isoAssetsManager, engine::Pools::movieClipManager})
        if (store && store->isLoading()) store->update();
}

// A city of `width` x `height` on `parent`, laid out from the layout file with
// `records` in the city before it is merged (as the city stream leaves
// them); `frame` runs one frame. Null, with a failure, when it never lays out.
inline std::shared_ptr<game::CityMap> layOutCity(rt::DisplayObjectContainer& parent, double width,
                                                 double height, const std::vector<game::BuildDataVo>& records,
                                                 const std::function<void()>& frame) {
    game::CityData::cityDataFull = std::make_shared<game::CityDataFull>();
    game::CityData::cityDataFull->buildData = records;
    auto city = std::make_shared<game::CityMap>(uint32_t(width), uint32_t(height));
    parent.addChild(city);
    for (int i = 0; i < 200 && !city->laidOut(); ++i) pumpSceneStores();
    if (!city->laidOut()) {
        ADD_FAILURE() << "the city never laid out";
        city->dispose();
        return nullptr;
    }
    for (int i = 0; i < 30; ++i) frame();
    return city;
}

}  // namespace citytest
