/*
 * Gives the title tests a small asset pack and a fresh set of engine services for each test. SetUp
 * fills the pools with the pack's manager, a juggler and a loader that already holds one picture,
 * and TearDown clears them again. The widgets under test look up their pieces there, so they must
 * be made after SetUp has run.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Pools.h"
#include "engine/loading/AutoRelease.h"
#include "engine/loading/Resource.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Clock.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "support/RenderTestSupport.h"
#include "support/UiPackSupport.h"

namespace titletest {

// The pieces of the title rows over the flat pack's regions: red, green
// and blue are 8 x 8, wide is 16 x 8. A picture of 20 x 10 waits in the
// loader's cache at "item/1.img".
class TitlePackTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The pack is static: it is built by the first test that needs it and loaded again for
        // each later one.
        static const testsupport::FlatPack pack(R"(
            "s9_titleRedLeft": {"texture": "red", "grid": [2, 2, 4, 4]},
            "s9_titleRedRight": {"texture": "red", "grid": [2, 2, 4, 4]},
            "s9_titleBg": {"texture": "green", "grid": [2, 2, 4, 4], "height": 6},
            "img_titleRed": {"texture": "wide"},
            "s9_line": {"texture": "red", "grid": [2, 2, 4, 4]},
            "s9_jiaobiao": {"texture": "red", "grid": [2, 2, 4, 4]},
            "img_RType_": {"texture": "red"},
            "img_RType_1": {"texture": "green"},
            "img_RType_2": {"texture": "blue"},
            "s9_Button": {"texture": "green", "grid": [2, 2, 4, 4]},
            "s9_Sekuai2": {"texture": "blue", "grid": [2, 2, 4, 4]},
            "img_Money": {"texture": "blue"},
            "img_shibingbg": {"texture": "wide"},
            "img_shibingshuliangbg": {"texture": "red"},
            "img_equipgreen": {"texture": "wide"})");
        engine::Pools::swfAssetsManager = pack.load();
        ASSERT_TRUE(engine::Pools::swfAssetsManager->hasPack("UiAssets"));
        rt::Clock::resetForTests();
        engine::AutoRelease::resetForTests();
        engine::Pools::juggler = std::make_shared<rt::Juggler>();
        engine::Pools::resource = std::make_shared<engine::Resource>();
        engine::AutoRelease::getInstance();
        // With the picture already in the cache, a test can set its URL without any file or
        // waiting.
        auto picture = std::make_shared<rt::PixelData>(
            testsupport::makePixels(20, 10, [](int, int) { return 0xffffffffu; }));
        engine::Pools::resource->cache().setCache("item/1.img", picture);
    }
    void TearDown() override {
        // The release state is reset while the pools are still filled, and the pools are emptied
        // last.
        engine::AutoRelease::resetForTests();
        engine::Pools::resetForTests();
    }
    // Takes the name of a region, such as green, and not the name of a piece that uses it.
    static rt::TexturePtr texture(const std::string& region) {
        return engine::Pools::swfAssetsManager->getTexture(region);
    }
};

}  // namespace titletest
