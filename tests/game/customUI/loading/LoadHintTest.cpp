// The scene curtain's states: idle, closing (0.4 s), closed, opening (2 s),
// idle; requests that do not fit the state, and the open asked for while closing.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "game/customUI/loading/LoadHint.h"
#include "runtime/anim/Juggler.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "runtime/display/Quad.h"
#include "support/SizedPack.h"

namespace {

using game::LoadHint;

// LoadHint keeps its state and parts in statics, so each test starts with a fresh layer and clock
// and TearDown resets it; otherwise a curtain left closed would spill into the next test.
class LoadHintTest : public ::testing::Test {
protected:
    // The pack is built once for the suite; each test loads it anew.
    static void SetUpTestSuite() {
        // Two clouds of 600 on a stage 1136 wide overlap by 64 in the middle when closed.
        pack = std::make_unique<testsupport::SizedPack>(
            std::vector<testsupport::SizedPack::Piece>{{"img_cloud", 600, 640}});
    }
    static void TearDownTestSuite() { pack.reset(); }
    void SetUp() override {
        engine::Pools::swfAssetsManager = pack->load();
        engine::StageConstants::stageWidth = 1136;
        engine::StageConstants::stageHeight = 640;
        // The curtain runs on this test's own juggler, so its time passes in frames() and nowhere
        // else.
        engine::StageConstants::juggler = juggler;
        LoadHint::initParent(layer);
    }
    void TearDown() override {
        LoadHint::resetForTests();
        engine::StageConstants::resetForTests();
        engine::Pools::resetForTests();
    }
    void frames(double seconds) {
        // The margin absorbs rounding: 0.1 added ten times is just below 1, and without it
        // frames(1) would run an eleventh step.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) juggler->advanceTime(0.1);
    }
    // What the layer holds: "mask", "left", "right".
    std::vector<std::string> onLayer() const {
        std::vector<std::string> names;
        for (int i = 0; i < layer->numChildren(); ++i) {
            auto child = layer->getChildAt(i);
            names.push_back(child == LoadHint::mask()        ? "mask"
                            : child == LoadHint::leftHalf()  ? "left"
                            : child == LoadHint::rightHalf() ? "right"
                                                             : "?");
        }
        return names;
    }

    static inline std::unique_ptr<testsupport::SizedPack> pack;
    std::shared_ptr<rt::Juggler> juggler = std::make_shared<rt::Juggler>();
    std::shared_ptr<rt::Sprite> layer = std::make_shared<rt::Sprite>();
    int callbacks = 0;
    std::function<void()> count = [this] { ++callbacks; };
};

TEST_F(LoadHintTest, AFullCycleSlidesInThenOut) {
    EXPECT_EQ(LoadHint::state(), LoadHint::IDLE);
    LoadHint::showLoad(count);
    EXPECT_EQ(LoadHint::state(), LoadHint::CLOSING);
    EXPECT_EQ(onLayer(), (std::vector<std::string>{"mask", "left", "right"}));
    // The halves start just outside the stage, the left one its own 600 to the left and the right
    // one at the stage's width.
    EXPECT_NEAR(LoadHint::leftHalf()->x(), -600, 1e-9);
    EXPECT_EQ(LoadHint::rightHalf()->x(), 1136);
    EXPECT_EQ(LoadHint::mask()->width(), 1136);
    EXPECT_EQ(LoadHint::mask()->alpha(), 0.5);

    frames(0.3);
    EXPECT_EQ(LoadHint::state(), LoadHint::CLOSING);
    EXPECT_EQ(callbacks, 0);
    frames(0.1);
    EXPECT_EQ(LoadHint::state(), LoadHint::CLOSED);
    EXPECT_EQ(callbacks, 1);
    EXPECT_NEAR(LoadHint::leftHalf()->x(), 0, 1e-9);
    // 536, so the right half ends exactly at the stage's right edge.
    EXPECT_DOUBLE_EQ(LoadHint::rightHalf()->x(), 1136 - 600);

    LoadHint::hideLoad();
    EXPECT_EQ(LoadHint::state(), LoadHint::OPENING);
    frames(1.9);
    EXPECT_EQ(LoadHint::state(), LoadHint::OPENING);
    frames(0.1);
    EXPECT_EQ(LoadHint::state(), LoadHint::IDLE);
    EXPECT_TRUE(onLayer().empty());
    // Opening does not call back a second time.
    EXPECT_EQ(callbacks, 1);

    // The parts stay for the next cycle.
    auto left = LoadHint::leftHalf();
    LoadHint::showLoad(count);
    EXPECT_EQ(LoadHint::leftHalf(), left);
    EXPECT_NEAR(LoadHint::leftHalf()->x(), -600, 1e-9);
}

TEST_F(LoadHintTest, AnOpenWhileIdleIsNotKept) {
    LoadHint::hideLoad();
    EXPECT_EQ(LoadHint::state(), LoadHint::IDLE);
    LoadHint::showLoad(count);
    // A remembered open would need 0.4 + 2 s to finish, so after 3 s it would have shown as IDLE.
    frames(3);
    EXPECT_EQ(LoadHint::state(), LoadHint::CLOSED);
}

TEST_F(LoadHintTest, AnOpenWhileClosingRunsRightAfterTheCallback) {
    // Starts different from the expected CLOSED, so that a callback that did not run fails the
    // check below.
    LoadHint::State atCallback = LoadHint::IDLE;
    LoadHint::showLoad([&] { atCallback = LoadHint::state(); });
    frames(0.2);
    LoadHint::hideLoad();
    // Closing ends in this step: the callback sees CLOSED, and the kept request then starts the
    // opening before frames() returns.
    frames(0.2);
    EXPECT_EQ(atCallback, LoadHint::CLOSED);
    EXPECT_EQ(LoadHint::state(), LoadHint::OPENING);
    frames(2);
    EXPECT_EQ(LoadHint::state(), LoadHint::IDLE);
    // The flag went with that cycle.
    LoadHint::showLoad(count);
    frames(3);
    EXPECT_EQ(LoadHint::state(), LoadHint::CLOSED);
}

TEST_F(LoadHintTest, ACloseWhileClosedOrOpeningIsIgnored) {
    LoadHint::showLoad(count);
    frames(0.4);
    int ignored = 0;
    LoadHint::showLoad([&] { ++ignored; });  // closed
    LoadHint::hideLoad();
    frames(1);
    LoadHint::showLoad([&] { ++ignored; });  // opening
    frames(1);
    EXPECT_EQ(LoadHint::state(), LoadHint::IDLE);
    // Extra time in which a request that was kept instead of dropped would close the curtain
    // again.
    frames(3);
    EXPECT_EQ(ignored, 0);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(LoadHintTest, TheLeftHalfIsTheCloudTurnedAboutItsCentre) {
    LoadHint::showLoad(count);
    frames(0.4);
    const rt::Rectangle left = LoadHint::leftHalf()->getBounds(layer.get());
    const rt::Rectangle right = LoadHint::rightHalf()->getBounds(layer.get());
    // A half turn about the centre leaves the bounds where they were; about the corner it would
    // move them to -600, -640.
    EXPECT_NEAR(left.x, 0, 1e-9);
    EXPECT_NEAR(left.y, 0, 1e-9);
    EXPECT_NEAR(left.width, right.width, 1e-9);
    EXPECT_NEAR(left.height, right.height, 1e-9);
    // A half turn may be held as plus or minus pi.
    EXPECT_NEAR(std::abs(LoadHint::leftHalf()->getChildAt(0)->rotation()), 3.141592653589793, 1e-12);
}

}  // namespace
