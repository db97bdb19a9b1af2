// What a scene benchmark sets up from the sample app folder: the configuration
// database, the registries, the asset stores and the folders of the maps and
// effects. False (and the benchmark skipped) without the sample app folder.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/configs/ConfigAnalyse.h"
#include "game/data/MyStaticData.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Clock.h"
#include "runtime/app/Timer.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/events/EventDispatcher.h"

namespace bench {

inline bool setUpSampleScene(benchmark::State& state, const std::shared_ptr<rt::Juggler>& juggler) {
    const std::string app = SARNHOLT_SAMPLE_APP_DIR;
    std::ifstream in(std::filesystem::path(app) / "assetsPath/data/database.cfg", std::ios::binary);
    if (!in) {
        state.SkipWithError("build the sample_app target first");
        return false;
    }
    rt::ByteArray bytes(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}));
    engine::Pools::staticData = std::make_shared<game::MyStaticData>();
    engine::Pools::language = std::make_shared<rt::XmlTree>(rt::XmlTree::parse("<language/>"));
    engine::Pools::languageDataBaseName = std::make_shared<rt::XmlTree>(rt::XmlTree::parse("<names/>"));
    game::ConfigAnalyse::initialize();
    game::ConfigAnalyse::analyse(bytes);
    engine::Pools::eventDispatcher = std::make_shared<rt::EventDispatcher>();
    engine::Pools::isoAssetsManager = std::make_shared<rt::AssetStore>();
    engine::Pools::movieClipManager = std::make_shared<rt::AssetStore>();
    engine::StageConstants::juggler = juggler;
    game::AssetsPathConfig::MAP_PATH = app + "/assetsPath/map/";
    game::AssetsPathConfig::EFFECT_PATH = app + "/assetsPath/effect/";
    game::AssetsPathConfig::MODE_PATH = app + "/assetsPath/mode/";
    return true;
}

// The sample app folder's UI pack, loaded as the frames tick; null without it.
inline std::shared_ptr<rt::AssetPackRegistry> loadSampleUiPack() {
    const std::filesystem::path folder = std::filesystem::path(SARNHOLT_SAMPLE_APP_DIR) / "assets/ui";
    if (!std::filesystem::exists(folder / "pack.json")) return nullptr;
    auto registry = std::make_shared<rt::AssetPackRegistry>();
    bool done = false;
    registry->loadPack("UiAssets", folder.string(), [&](double ratio) { done = ratio >= 1; });
    for (int frame = 0; frame < 100000 && !done; ++frame) {
        rt::Clock::advance(1.0 / 60);
        rt::Timer::fireDue();
    }
    return registry->hasPack("UiAssets") ? registry : nullptr;
}

}  // namespace bench
