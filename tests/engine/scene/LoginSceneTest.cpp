/*
 * Builds login scenes from small generated images and checks their layout, progress gauge,
 * completion event and disposal. The scene asks the shared asset store for its images, and the
 * store's resolver turns each address into a file in a temporary folder. Loading advances only
 * through store->update(), so tests can act on a scene before it is built. Stage size comes from
 * shared constants, which must be set before the images finish loading because the layout is
 * computed from them.
 */
#include <gtest/gtest.h>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/scene/LoginScene.h"
#include "runtime/assets/AssetStore.h"
#include "support/RenderTestSupport.h"

using namespace engine;

namespace {

// Opens the parts of the scene a subclass sees.
class SceneParts : public LoginScene {
public:
    using LoginScene::_bg;
    using LoginScene::_gauge;
    using LoginScene::_logo;
    using LoginScene::LoginScene;
};

class LoginSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Pools::assetsManager = store;
        store->setResolver([this](const std::string& address) { return dir.file(address); });
        // The odd width makes rounding visible: 111 - 120 is -9, and shifting right by one gives
        // -5, where division truncating toward zero would give -4.
        StageConstants::stageWidth = 111;
        StageConstants::stageHeight = 64;
        write("back.png", 120, 70);
        write("logo.png", 31, 10);
        write("bar.png", 40, 4);
        write("barBg.png", 43, 6);
    }
    void TearDown() override {
        StageConstants::resetForTests();
        Pools::resetForTests();
    }
    // Each image is plain opaque grey, since only its size matters to the layout.
    void write(const std::string& name, int w, int h) {
        dir.write(name, testsupport::encodePng(
                            testsupport::makePixels(w, h, [](int, int) { return 0x808080ffu; })));
    }
    std::shared_ptr<SceneParts> built() {
        auto scene = std::make_shared<SceneParts>("back.png", "logo.png", "bar.png", "barBg.png");
        // Adding the listener after construction misses nothing, because the scene is not built
        // until the store is updated.
        listener = scene->addEventListener("complete", [this](rt::Event&) { ++completes; });
        // The bound makes a load that never finishes fail the test's checks instead of hanging it.
        for (int i = 0; i < 3 && store->isLoading(); ++i) store->update();
        return scene;
    }

    testsupport::TempDir dir;
    std::shared_ptr<rt::AssetStore> store = std::make_shared<rt::AssetStore>();
    rt::ScopedListener listener;
    int completes = 0;
};

TEST_F(LoginSceneTest, BuildsItsLayoutOnceTheImagesHaveLoaded) {
    auto scene = std::make_shared<SceneParts>("back.png", "logo.png", "bar.png", "barBg.png");
    EXPECT_FALSE(scene->built());
    scene->setRatio(0.25);  // only recorded before the scene exists
    for (int i = 0; i < 3 && store->isLoading(); ++i) store->update();
    ASSERT_TRUE(scene->built());
    EXPECT_EQ(scene->getChildAt(0), scene->_bg);
    EXPECT_EQ(scene->getChildAt(1), scene->_logo);
    EXPECT_EQ(scene->getChildAt(2), scene->_gauge);
    EXPECT_DOUBLE_EQ(scene->_bg->x(), -5);  // (111 - 120) >> 1
    EXPECT_DOUBLE_EQ(scene->_bg->y(), -3);
    // (111 - 31) / 2 centres the logo horizontally. Its y of 100 is a fixed offset that does not
    // follow the stage height, here only 64.
    EXPECT_DOUBLE_EQ(scene->_logo->x(), 40);
    EXPECT_DOUBLE_EQ(scene->_logo->y(), 100);
    // (111 - 43) / 2, so the gauge is centred by the width of its 43-pixel background, not the
    // 40-pixel bar.
    EXPECT_DOUBLE_EQ(scene->_gauge->x(), 34);
    EXPECT_DOUBLE_EQ(scene->_gauge->y(), 64 - scene->_gauge->height() - 80);
    // The ratio set before the build is applied once the gauge exists.
    EXPECT_DOUBLE_EQ(scene->_gauge->gauge()->gauge()->ratio(), 0.25);
}

TEST_F(LoginSceneTest, TheBackgroundCoversTheStageAtEveryAspectWithoutShrinking) {
    // The background is 120 x 70.
    struct Case {
        // The expected scale is the largest of width / 120, height / 70 and 1. For 64 x 111 that
        // is 111 / 70, about 1.59; for 111 x 64 both quotients are below 1, so the image keeps its
        // size.
        double width, height, scale;
    } cases[] = {{111, 64, 1}, {240, 70, 2}, {64, 111, 111.0 / 70}, {100, 140, 2}};
    for (const Case& c : cases) {
        StageConstants::stageWidth = c.width;
        StageConstants::stageHeight = c.height;
        auto scene = built();
        ASSERT_TRUE(scene->built());
        const auto& bg = scene->_bg;
        EXPECT_DOUBLE_EQ(bg->scaleX(), c.scale) << c.width << "x" << c.height;
        EXPECT_DOUBLE_EQ(bg->scaleY(), c.scale) << c.width << "x" << c.height;
        const rt::Rectangle box = bg->getBounds(scene.get());
        EXPECT_LE(box.x, 0) << c.width << "x" << c.height;
        EXPECT_LE(box.y, 0) << c.width << "x" << c.height;
        EXPECT_GE(box.right(), c.width - 1) << c.width << "x" << c.height;  // the centring truncates
        EXPECT_GE(box.bottom(), c.height - 1) << c.width << "x" << c.height;
        // Frees the background and gauge textures, which the store keeps under fixed names, before
        // the next case loads its own.
        scene->dispose();
    }
}

TEST_F(LoginSceneTest, FiresCompleteWhenBuilt) {
    auto scene = built();
    EXPECT_EQ(completes, 1);
}

TEST_F(LoginSceneTest, RatioAndTextOfTheGauge) {
    auto scene = built();
    scene->setGaugeVisble(false);
    // Setting a ratio shows the gauge again after it was hidden, which the visibility check below
    // relies on. The second call changes the ratio but leaves the label from this one in place.
    scene->setRatio(0.3, "loading texts");
    scene->setRatio(0.5, "");
    EXPECT_DOUBLE_EQ(scene->ratio(), 0.5);
    const SceneParts& parts = *scene;
    EXPECT_TRUE(parts._gauge->visible());
    EXPECT_EQ(parts._gauge->label()->text(), "loading texts");
    EXPECT_DOUBLE_EQ(parts._gauge->gauge()->gauge()->ratio(), 0.5);
    scene->setGaugeVisble(false);
    EXPECT_FALSE(parts._gauge->visible());
}

TEST_F(LoginSceneTest, DisposeReleasesTheImagesAndTwoTextures) {
    auto scene = built();
    scene->dispose();
    EXPECT_EQ(scene->numChildren(), 0);
    EXPECT_FALSE(store->getTexture(LoginScene::LOGIN_BACK));
    EXPECT_FALSE(store->getTexture(LoginScene::LOGIN_GAUGE));
    // Unlike the two textures above, the logo's stays in the store after the scene is disposed.
    EXPECT_TRUE(store->getTexture(LoginScene::LOGO));
}

TEST_F(LoginSceneTest, MissingImagesStillBuildTheScene) {
    auto scene = std::make_shared<LoginScene>("none1.png", "none2.png", "none3.png", "none4.png");
    for (int i = 0; i < 3 && store->isLoading(); ++i) store->update();
    // Failed loads still count as finished, so a missing picture cannot hold up the login scene.
    EXPECT_TRUE(scene->built());
    scene->setRatio(1, "done");
}

TEST_F(LoginSceneTest, ADisposedSceneIsNotBuiltByALateLoad) {
    auto scene = std::make_shared<LoginScene>("back.png", "logo.png", "bar.png", "barBg.png");
    // Disposed while its loads are still pending; the store completes them afterwards, and that
    // must not build the scene.
    scene->dispose();
    for (int i = 0; i < 3 && store->isLoading(); ++i) store->update();
    EXPECT_FALSE(scene->built());
}

}  // namespace
