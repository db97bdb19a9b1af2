// What the scene benchmarks set up from the sample app folder: the scene
// itself, the sample UI over it, and a screen drawn and touched as the app's.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SampleApp.h"
#include "engine/configs/StageConstants.h"
#include "engine/core/GameConfig.h"
#include "engine/core/Pools.h"
#include "engine/loading/Resource.h"
#include "engine/manager/PanelManager.h"
#include "game/common/ViewManager.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/data/MyStaticData.h"
#include "game/data/tables/ConfigAnalyse.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Clock.h"
#include "runtime/app/Timer.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/control/Finger.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/input/TouchProcessor.h"
#include "runtime/render/Renderer.h"

namespace bench {

// The configuration database, the registries, the asset stores and the
// folders of the maps and effects; false (and the benchmark skipped) without
// the sample app folder.
inline bool setUpSampleScene(benchmark::State& state, const std::shared_ptr<rt::Juggler>& juggler) {
    const std::string app = sampleAppDir().string();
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
    const std::filesystem::path folder = sampleAppDir() / "assets/ui";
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

// The sample scene with the sample UI pack and the loader of its pictures,
// for the benchmarks of the game's windows; false (and the benchmark
// skipped) without them.
inline bool setUpSampleUi(benchmark::State& state, const std::shared_ptr<rt::Juggler>& juggler) {
    if (!setUpSampleScene(state, juggler)) return false;
    engine::Pools::swfAssetsManager = loadSampleUiPack();
    if (!engine::Pools::swfAssetsManager) {
        state.SkipWithError("the sample UI pack did not load");
        return false;
    }
    engine::Pools::resource = std::make_shared<engine::Resource>();
    return true;
}

// The asset stores go before the process's statics do.
inline void tearDownSampleUi() {
    engine::Pools::swfAssetsManager.reset();
    engine::Pools::isoAssetsManager.reset();
    engine::Pools::movieClipManager.reset();
    engine::Pools::resource.reset();
}

// A 16:9 screen of 1136 x 640 on the software renderer over the sample UI,
// touched through the touch queue as a player's finger would; with `panels`,
// the panel switchboard opens its panels on a window layer of the stage.
class SampleScreen {
public:
    static constexpr int WIDTH = 1136, HEIGHT = 640;

    bool open(benchmark::State& state, bool panels, uint32_t color = 0x101010) {
        if (!setUpSampleUi(state, juggler)) return false;
        engine::GameConfig::WIDTH_HEIGHT_RATIO = "169";
        engine::StageConstants::stageWidth = WIDTH;
        engine::StageConstants::stageHeight = HEIGHT;
        renderer = rt::Renderer::createOffscreen(WIDTH, HEIGHT);
        stage = std::make_shared<rt::Stage>(WIDTH, HEIGHT, color);
        touches = std::make_unique<rt::TouchProcessor>(stage);
        _panels = panels;
        if (panels) {
            auto windows = std::make_shared<rt::Sprite>();
            stage->addChild(windows);
            engine::PanelManager::resetForTests();
            engine::PanelManager::instance().initParent(windows);
            game::ViewManager::resetForTests();
            game::ViewManager::instance().initialize();
        }
        return true;
    }
    void close() {
        if (_panels) {
            engine::PanelManager::instance().removeAllPanel();
            game::ViewManager::resetForTests();
            engine::PanelManager::resetForTests();
        }
        touches.reset();
        stage->dispose();
        tearDownSampleUi();
    }
    // One frame in the app's order: touches, enter-frame, clips, drawing.
    void frame() {
        touches->advanceTime(1.0 / 60);
        stage->advanceTime(1.0 / 60);
        juggler->advanceTime(1.0 / 60);
        renderer->renderStage(*stage);
        renderer->flush();
    }
    // Whether a finger reaches the control of that name.
    bool reachable(const std::string& name) const {
        const auto target = rt::Finger(*stage).locate(name);
        return target && target->reachable();
    }
    // Where a finger presses that control; nothing while none reaches it.
    std::optional<rt::Point> pressPoint(const std::string& name) const {
        const auto target = rt::Finger(*stage).locate(name);
        if (!target || !target->reachable()) return std::nullopt;
        return target->centre;
    }

    std::shared_ptr<rt::Juggler> juggler = std::make_shared<rt::Juggler>();
    std::unique_ptr<rt::Renderer> renderer;
    std::shared_ptr<rt::Stage> stage;
    std::unique_ptr<rt::TouchProcessor> touches;

private:
    bool _panels = false;
};

}  // namespace bench
