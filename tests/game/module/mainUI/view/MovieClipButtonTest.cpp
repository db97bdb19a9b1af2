// The HUD's animated button over the sample effect atlases: the frames it
// asked for may arrive after it is gone, and it may go while it plays.
#include <gtest/gtest.h>

#include <memory>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/loading/MovieClipManager.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/configs/database/vo/EffectCfgVo.h"
#include "game/data/StoreTestSupport.h"
#include "game/module/mainUI/view/MovieClipButton.h"
#include "runtime/anim/Juggler.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/display/MovieClip.h"
#include "support/TestPaths.h"
#include "support/UiPackSupport.h"

namespace {

constexpr uint32_t EFFECT = 10002;

// Both halves of the button's loading live in static state: the manager's queue and use counts,
// and the pools it reads. So the fixture supplies its own juggler and atlas store and clears the
// statics after each test.
class MovieClipButtonTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        engine::Pools::swfAssetsManager = testsupport::sampleUiPack();
        if (!engine::Pools::swfAssetsManager) GTEST_SKIP() << "no sample app folder";
        engine::StageConstants::juggler = juggler;
        engine::Pools::movieClipManager = atlases;
        game::AssetsPathConfig::EFFECT_PATH = testsupport::sampleAppDir() + "/assetsPath/effect/";
        auto effect = std::make_shared<game::EffectCfgVo>();
        effect->id = EFFECT;
        effect->fps = 10;
        effect->loop = 1;
        rt::Value row = rt::Value::object("effect");
        // The typed record rides in the row's object, and the table is keyed by the id's decimal
        // text, "10002", the same text uses() looks up.
        row.asObject()->record = std::shared_ptr<const game::EffectCfgVo>(effect);
        rt::Value effects = rt::Value::object();
        effects.set(std::to_string(EFFECT), row);
        ASSERT_TRUE(store->setTable("effect", effects));
    }
    void TearDown() override {
        // Runs after a skip in SetUp too; queued loads and use counts are static and would
        // otherwise reach the next test.
        engine::MovieClipManager::resetForTests();
        engine::StageConstants::resetForTests();
        game::AssetsPathConfig::resetForTests();
        StoreTest::TearDown();
    }
    // Runs the atlas store until the manager has nothing left to load.
    void loadAtlases() {
        // Bounded at 200 updates, so a load that never ends shows up as a failed expectation
        // instead of a hang.
        for (int i = 0; i < 200 && (engine::MovieClipManager::currentLoadUrl() ||
                                    engine::MovieClipManager::numWaiting() > 0);
             ++i)
            atlases->update();
    }
    // No record reads as 0, the same as frames taken and handed back.
    static int uses() {
        const auto* record = engine::MovieClipManager::useRecordOf(std::to_string(EFFECT));
        return record ? record->count : 0;
    }

    std::shared_ptr<rt::Juggler> juggler = std::make_shared<rt::Juggler>();
    std::shared_ptr<rt::AssetStore> atlases = std::make_shared<rt::AssetStore>();
};

TEST_F(MovieClipButtonTest, FramesArrivingAfterTheButtonIsGoneAreHandedBackWithoutTouchingIt) {
    for (bool disposedFirst : {false, true}) {
        SCOPED_TRACE(disposedFirst ? "disposed, then dropped" : "dropped undisposed");
        auto button = std::make_shared<game::MovieClipButton>(EFFECT);
        button->play();
        if (disposedFirst) button->dispose();
        // Nothing has been loaded yet, as the store moves only in loadAtlases(), so the button
        // goes while its request is still pending.
        button.reset();
        loadAtlases();
        EXPECT_EQ(uses(), 0) << "the late frames are given back";
        engine::MovieClipManager::resetForTests();
    }
}

TEST_F(MovieClipButtonTest, AButtonDisposedWhileItsClipPlaysLeavesTheJuggler) {
    auto button = std::make_shared<game::MovieClipButton>(EFFECT);
    button->play();
    loadAtlases();
    ASSERT_TRUE(button->mc()) << "the sample effect's frames did not arrive";
    EXPECT_TRUE(juggler->contains(button->mc()));
    // A plain pointer, so the test does not itself keep the clip alive; after the reset it serves
    // only as an identity for contains().
    const rt::MovieClip* clip = button->mc().get();
    button->dispose();
    button.reset();
    EXPECT_FALSE(juggler->contains(clip));
    // One second is ten frames at 10 fps, enough to step a clip left behind in the juggler.
    juggler->advanceTime(1.0);
    EXPECT_EQ(uses(), 0);
}

}  // namespace
