/*
 * Runs the game root from its splash pictures through game set-up to the login scene, and decodes
 * the language tables, on a clock the tests move by hand. The fixture fills the static
 * StageConstants and Pools before each test and empties them afterwards, since the root works
 * through them. Loading and frame time are kept apart: loadQueued pumps the asset store, runUntil
 * advances the juggler, so the times checked count from the end of the load. TestMain lists the
 * hooks as they run, and the tests compare the whole list.
 */
#include <gtest/gtest.h>

#include "engine/configs/StageConstants.h"
#include "engine/core/FPS.h"
#include "engine/core/Pools.h"
#include "engine/core/QvMainClass.h"
#include "engine/particle/ParticleBasePool.h"
#include "engine/particle/ParticleManager.h"
#include "engine/scene/LoginScene.h"
#include "engine/utils/XmlUtil.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Log.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/display/Stage.h"
#include "support/RenderTestSupport.h"

using namespace engine;

namespace {

// The game root's part in these tests: it opens the protected steps and
// notes when each hook runs, on the frame juggler's clock.
class TestMain : public QvMainClass {
public:
    using QvMainClass::initLanguage;
    using QvMainClass::initLoginScene;
    using QvMainClass::initSplash;

    // Compared as a whole, so a hook that runs twice or out of turn fails a test just as a skipped
    // one does.
    std::vector<std::string> calls;
    // Stays at -1 until the hook has run; a time on the juggler starts at 0.
    double initGameAt = -1;

protected:
    // The base runs first, because InitGameSetsUpTheSharedUiServices looks at what it leaves
    // behind.
    void initGame() override {
        QvMainClass::initGame();
        initGameAt = StageConstants::juggler->elapsedTime();
        calls.push_back("initGame");
    }
    // Does not go on to the base, so the start-up sequence ends here with a note.
    void startGame() override { calls.push_back("startGame"); }
    // Noted before the base runs, so that whatever hook the base calls in turn stands after it in
    // the list.
    void checkUpdate() override {
        calls.push_back("checkUpdate");
        QvMainClass::checkUpdate();
    }
    void startLoad() override { calls.push_back("startLoad"); }
};

class QvMainClassTest : public ::testing::Test {
protected:
    // A new juggler for each test puts its elapsed time at 0, which the absolute times in the
    // tests rely on. The resolver turns every asset address into a file of the temporary
    // directory.
    void SetUp() override {
        Pools::assetsManager = store;
        store->setResolver([this](const std::string& address) { return dir.file(address); });
        StageConstants::juggler = std::make_shared<rt::Juggler>();
        StageConstants::stageWidth = 1136;
        StageConstants::stageHeight = 640;
        StageConstants::nativeStage = std::make_shared<rt::Stage>(1136, 640);
        for (const char* name : {"splash/a.png", "splash/b.png"}) writePng(name, 100, 50);
    }
    // The statics outlive the fixture; left filled, they would hand this test's store, juggler and
    // idle particles to the next one.
    void TearDown() override {
        ParticleBasePool::resetForTests();
        FPS::resetForTests();
        StageConstants::resetForTests();
        Pools::resetForTests();
    }
    void writePng(const std::string& name, int w, int h) {
        dir.write(name, testsupport::encodePng(
                            testsupport::makePixels(w, h, [](int, int) { return 0xffffffffu; })));
    }
    // Loads what is queued (no frame time passes), then runs frames of 50 ms up to `seconds`.
    void loadQueued() {
        // At most four updates, so a load that never ends shows up as a failed expectation and not
        // as a hang.
        for (int i = 0; i < 4 && store->isLoading(); ++i) store->update();
    }
    void runUntil(double seconds) {
        // The target is an absolute time: runUntil(0.5) after runUntil(0.25) adds five frames.
        // Sums of 0.05 are not exact, and without the 1e-9 a sum just below the target would cost
        // one frame too many.
        while (StageConstants::juggler->elapsedTime() < seconds - 1e-9)
            StageConstants::juggler->advanceTime(0.05);
    }
    // -1 keeps a missing splash apart from one that is fully transparent at 0.
    double splashAlpha() const { return main->splashImage() ? main->splashImage()->alpha() : -1; }

    testsupport::TempDir dir;
    std::shared_ptr<rt::AssetStore> store = std::make_shared<rt::AssetStore>();
    std::shared_ptr<TestMain> main = std::make_shared<TestMain>();
};

TEST_F(QvMainClassTest, OneSplashFadesInAndStays) {
    main->initSplash({"splash/a.png"});
    loadQueued();
    ASSERT_TRUE(main->splashImage());
    EXPECT_EQ(main->getChildAt(-1), main->splashImage());
    EXPECT_DOUBLE_EQ(main->splashImage()->x(), 518);  // (1136 - 100) >> 1
    EXPECT_DOUBLE_EQ(main->splashImage()->y(), 295);
    EXPECT_DOUBLE_EQ(splashAlpha(), 0);
    runUntil(0.25);
    EXPECT_NEAR(splashAlpha(), 0.5, 0.01);
    runUntil(0.5);
    EXPECT_DOUBLE_EQ(splashAlpha(), 1);
    // The last frame before 1.0: together with the next check it pins initGame to one exact frame.
    runUntil(0.95);
    EXPECT_TRUE(main->calls.empty());
    runUntil(1.0);
    EXPECT_EQ(main->calls, (std::vector<std::string>{"initGame"}));
    runUntil(3);
    EXPECT_DOUBLE_EQ(splashAlpha(), 1);  // no fade-out for the last one
}

// The first picture takes 1.0 s and fades out until 1.3; the second then takes its own 1.0 s,
// which puts initGame at 2.3.
TEST_F(QvMainClassTest, TwoSplashesFollowEachOther) {
    main->initSplash({"splash/a.png", "splash/b.png"});
    loadQueued();
    // The texture tells which picture is showing, whether or not the image object stays the same.
    rt::Texture* first = main->splashImage()->texture().get();
    runUntil(1.15);
    EXPECT_NEAR(splashAlpha(), 0.5, 0.01);  // half way through the 0.3 s fade-out
    EXPECT_EQ(main->splashImage()->texture().get(), first);
    runUntil(1.3);
    EXPECT_NE(main->splashImage()->texture().get(), first);
    EXPECT_NEAR(splashAlpha(), 0, 0.01);
    runUntil(2.25);
    EXPECT_TRUE(main->calls.empty());
    runUntil(2.3);
    EXPECT_EQ(main->calls, (std::vector<std::string>{"initGame"}));
    EXPECT_NEAR(main->initGameAt, 2.3, 1e-6);
}

// No frame is run here: initGame has to come out of the load itself, with the juggler still at 0.
TEST_F(QvMainClassTest, NoSplashThatLoadsGoesStraightToTheGame) {
    main->initSplash({"splash/missing.png"});
    loadQueued();
    EXPECT_EQ(main->calls, (std::vector<std::string>{"initGame"}));
    EXPECT_FALSE(main->splashImage());
}

TEST_F(QvMainClassTest, InitGameSetsUpTheSharedUiServices) {
    main->initSplash({});
    loadQueued();
    ASSERT_TRUE(Pools::swfAssetsManager);
    EXPECT_TRUE(Pools::swfAssetsManager->verbose());
    EXPECT_TRUE(store->getTextureAtlas(ParticleManager::ATLAS_NAME));
    EXPECT_EQ(ParticleBasePool::numIdle(), 200u);
}

TEST_F(QvMainClassTest, TheBuiltSceneRemovesTheSplashAndChecksForUpdates) {
    for (const char* name : {"login/back.png", "login/logo.png", "login/bar.png", "login/barBg.png"})
        writePng(name, 40, 20);
    main->initSplash({"splash/a.png", "splash/b.png"});
    loadQueued();
    // By 2.3 both splashes have had their time and initGame has run, so the hooks that follow
    // belong to the scene.
    runUntil(2.3);
    auto scene =
        std::make_shared<LoginScene>("login/back.png", "login/logo.png", "login/bar.png", "login/barBg.png");
    main->initLoginScene(scene);
    // Index 0 is the bottom of the display list, so a splash still on the root covers the scene.
    EXPECT_EQ(main->getChildAt(0), scene);
    loadQueued();
    EXPECT_EQ(main->calls, (std::vector<std::string>{"initGame", "checkUpdate", "startGame"}));
    EXPECT_FALSE(main->splashImage());
    EXPECT_FALSE(store->getTexture("splash0"));
    EXPECT_FALSE(store->getTexture("splash1"));
    EXPECT_EQ(main->numChildren(), 1);
}

TEST_F(QvMainClassTest, LanguageTablesAreDecodedIntoTheRegistry) {
    auto lag = [](const std::string& xml) {
        auto bytes = XmlUtil::code(xml);
        return bytes->bytes();
    };
    dir.write("locale/text.lag", lag("<root><alert><title><hint>提示</hint></title></alert></root>"));
    dir.write("locale/names.lag", lag("<root><item1>弓</item1></root>"));
    // Left unencoded on purpose. startLoad is still expected once, so one unreadable table does
    // not hold up the start.
    dir.write("locale/words.lag", std::string("not lzma at all"));
    rt::LogCapture log;
    main->initLanguage("locale/text.lag", "locale/names.lag", "locale/words.lag");
    loadQueued();
    EXPECT_EQ(main->calls, (std::vector<std::string>{"startLoad"}));
    ASSERT_TRUE(Pools::language && Pools::languageDataBaseName && Pools::languageWord);
    // The dotted key follows the nested elements below the root element.
    EXPECT_EQ(Pools::language->get("alert.title.hint"), "提示");
    EXPECT_EQ(Pools::languageDataBaseName->get("item1"), "弓");
    EXPECT_EQ(Pools::languageWord->get("anything"), "");  // unreadable: an empty table, logged
    EXPECT_TRUE(log.contains("[ERROR] language table \"langugaeWord\""));
    // The raw bytes leave the store once they have been decoded, even those of the table that
    // failed.
    EXPECT_FALSE(store->getByteArray(QvMainClass::LANGUAGE_TEXT));
    EXPECT_FALSE(store->getByteArray(QvMainClass::LANGUAGE_WORD));
}

}  // namespace
