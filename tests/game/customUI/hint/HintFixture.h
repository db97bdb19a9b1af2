#pragma once

// The fixture of the hint overlays' tests: a pack of pieces of known sizes
// on a 1136 x 640 stage, the frame juggler and the runtime timers driven
// together in steps of 1/64 s, particle effects that read from a temporary
// app folder, and the sounds of a folder without files, so that each sound
// asked for leaves one trace line naming its file.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/loading/AutoRelease.h"
#include "engine/loading/ItemFolder.h"
#include "engine/loading/Resource.h"
#include "engine/particle/ParticleBasePool.h"
#include "engine/particle/ParticleManager.h"
#include "engine/particle/PexPool.h"
#include "game/common/LocalStore.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/numbClip/GlyphPieces.h"
#include "game/data/HeartBeat.h"
#include "game/data/datas/ChatData.h"
#include "game/sound/SoundManager.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Clock.h"
#include "runtime/app/Log.h"
#include "runtime/app/Random.h"
#include "runtime/app/Timer.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/io/AppFolders.h"
#include "runtime/io/FileIo.h"
#include "support/SizedPack.h"

namespace hinttest {

constexpr double STAGE_W = 1136;
constexpr double STAGE_H = 640;
constexpr double STEP = 1.0 / 64;  // adds up exactly

// Pieces: toast backgrounds and line, the announcement background, the city
// arrow, the item cell (96 x 96), small resource icons (20 x 20) and the glyphs.
inline std::vector<testsupport::SizedPack::Piece> hintPieces() {
    auto pieces = numbtest::glyphPieces();
    const std::vector<testsupport::SizedPack::Piece> own{
        {"s9_HintBg", 40, 40, 0x202020ff},
        {"s9_HintBg2", 40, 40, 0x802020ff},
        {"img_goldLine", 600, 4},
        {"img_hintBigBg", 700, 300},
        {"img_followArrow", 60, 30},
        {"img_IconBg", 96, 96},
        {"s9_itemSelected", 32, 32},
        {"s9_btn_Disabled", 48, 48},
        {"img_coin_s", 20, 20},
        {"img_stone_s", 20, 20},
        {"img_wood_s", 22, 18},
        {"img_food_s", 20, 20},
        {"img_ore_s", 20, 20},
        {"img_gold_s", 24, 24},
    };
    pieces.insert(pieces.end(), own.begin(), own.end());
    return pieces;
}

// A particle configuration whose particles live 1 s.
inline std::string pex() {
    return "<particleEmitterConfig><texture name=\"ParticleDot\"/><maxParticles value=\"20\"/>"
           "<particleLifeSpan value=\"1\"/><startParticleSize value=\"4\"/><finishParticleSize value=\"4\"/>"
           "<startColor red=\"1\" green=\"1\" blue=\"1\" alpha=\"1\"/>"
           "<finishColor red=\"1\" green=\"1\" blue=\"1\" alpha=\"1\"/></particleEmitterConfig>";
}

class HintFixture : public ::testing::Test {
protected:
    // `extra`: pieces a derived fixture's views need besides these.
    explicit HintFixture(std::vector<testsupport::SizedPack::Piece> extra = {})
        : _pack(withExtra(std::move(extra))) {}

    void SetUp() override {
        using engine::Pools;
        using engine::StageConstants;
        rt::Clock::resetForTests();
        Pools::swfAssetsManager = _pack.load();
        ASSERT_TRUE(Pools::swfAssetsManager->hasPack("UiAssets"));
        StageConstants::stageWidth = STAGE_W;
        StageConstants::stageHeight = STAGE_H;
        StageConstants::juggler = juggler;
        engine::AutoRelease::resetForTests();
        Pools::juggler = std::make_shared<rt::Juggler>();
        Pools::resource = std::make_shared<engine::Resource>();
        engine::AutoRelease::getInstance();
        Pools::eventDispatcher = std::make_shared<rt::EventDispatcher>();
        Pools::language = std::make_shared<rt::XmlTree>(
            rt::XmlTree::parse("<language><tempWord244>System</tempWord244></language>"));

        rt::AppFolders::getInstance().setAppFolder(app.path());
        rt::AppFolders::getInstance().setDocumentsFolder(documents.path());
        app.write("assets/particle/Line.pex", pex());
        app.write("assets/particle/explode.pex", pex());
        Pools::assetsManager = std::make_shared<rt::AssetStore>();
        engine::ParticleManager::getInstance().initialize();

        game::LocalStore::resetForTests();
        _soundPath = game::AssetsPathConfig::SOUND_PATH;
        game::AssetsPathConfig::SOUND_PATH = app.path() + "/sound/";
        game::SoundManager::resetForTests();
        game::HeartBeat::resetForTests();
        game::ChatData::resetForTests();
        rt::Random::seed(11);
        game::HintView::resetForTests();
        layer = std::make_shared<rt::Sprite>();
        resLayer = std::make_shared<rt::Sprite>();
    }

    void TearDown() override {
        game::HintView::resetForTests();
        game::ChatData::resetForTests();
        game::HeartBeat::resetForTests();
        game::SoundManager::resetForTests();
        game::AssetsPathConfig::SOUND_PATH = _soundPath;
        game::LocalStore::resetForTests();
        engine::ParticleBasePool::resetForTests();
        engine::PexPool::resetForTests();
        engine::AutoRelease::resetForTests();
        rt::FileIo::resetForTests();
        rt::AppFolders::getInstance().resetForTests();
        engine::StageConstants::resetForTests();
        engine::Pools::resetForTests();
        rt::Random::resetForTests();
        rt::Clock::resetForTests();
    }

    // Frames of the app loop, `seconds` on: the clock and its due timers, then the frame juggler.
    void run(double seconds) {
        for (long i = std::lround(seconds / STEP); i > 0; --i) {
            rt::Clock::advance(STEP);
            rt::Timer::fireDue();
            juggler->advanceTime(STEP);
        }
    }
    // Times the toast and item sound was asked for since the fixture began.
    size_t sounds() const { return log.count("/sound/2015.mp3"); }

    std::shared_ptr<rt::Juggler> juggler = std::make_shared<rt::Juggler>();
    std::shared_ptr<rt::Sprite> layer;
    std::shared_ptr<rt::Sprite> resLayer;
    testsupport::TempDir app;
    testsupport::TempDir documents;
    enginetest::ItemFolder items;
    rt::LogCapture log;

private:
    static std::vector<testsupport::SizedPack::Piece> withExtra(
        std::vector<testsupport::SizedPack::Piece> extra) {
        auto pieces = hintPieces();
        pieces.insert(pieces.end(), extra.begin(), extra.end());
        return pieces;
    }

    testsupport::SizedPack _pack;
    std::string _soundPath;
};

}  // namespace hinttest
