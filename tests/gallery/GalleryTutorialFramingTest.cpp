// The check of the tutorial's framing finds a hole over nothing, a hole off
// the stage and an arrow off the stage, and passes a hole on a button.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "GalleryTutorial.h"
#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/view/NoobView.h"
#include "runtime/anim/Juggler.h"
#include "runtime/assetpack/PackButton.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"
#include "support/UiPackSupport.h"

namespace gallery {
namespace {

// Lays one 120 by 50 button at (400, 300) under a tutorial layer and runs the real shootStep on
// both, so the framing check is tested through the path the gallery uses.
class GalleryTutorialFramingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Pools::swfAssetsManager = testsupport::sampleUiPack();
        // A skip here bypasses the test body, but TearDown still runs.
        if (!engine::Pools::swfAssetsManager) GTEST_SKIP() << "no sample app folder";
        engine::StageConstants::stageWidth = kSizes[0].aspect.width;
        engine::StageConstants::stageHeight = kSizes[0].aspect.height;
        engine::Pools::juggler = std::make_shared<rt::Juggler>();
        button->setX(400);
        button->setY(300);
        view->addChild(button);
        // The same sprite goes to shootStep as the last layer, which is how framing tells the
        // highlight's own objects from the view's.
        game::NoobView::initLay(tutorial);
    }
    void TearDown() override {
        // The state set up here is static and would otherwise leak into the next test.
        game::NoobView::resetForTests();
        game::NoobData::resetForTests();
        engine::Pools::resetForTests();
        engine::StageConstants::resetForTests();
    }
    // The framing's findings for a hole at `frame`.
    std::optional<Finding> framingOf(const rt::Rectangle& frame, const std::string& style = "1") {
        game::NoobView::showArrowRect(frame, style);
        std::vector<Shot> shots;
        // Findings of the other checks are ignored, and only the first framing one is returned, so
        // the order in which framing tests things decides what a case sees.
        for (const Finding& finding :
             shootStep(::testing::TempDir(), {"framing", &kSizes[0], {view, tutorial}, ""}, {}, shots))
            if (finding.check == Check::Framing) return finding;
        return std::nullopt;
    }

    std::shared_ptr<rt::Sprite> view = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::PackButton> button =
        std::make_shared<rt::PackButton>(std::make_shared<rt::Quad>(120, 50, 0x3060A0));
    std::shared_ptr<rt::Sprite> tutorial = std::make_shared<rt::Sprite>();
};

TEST_F(GalleryTutorialFramingTest, AHoleOnAButtonPassesAndOneOverNothingOrOffTheStageIsFound) {
    // The hole's centre is (460, 325), which lies on the button.
    EXPECT_FALSE(framingOf({400, 300, 120, 50})) << "the button under the hole";
    struct Case {
        const char* what;
        rt::Rectangle frame;
        std::string style;
        const char* detail;
    };
    const double height = kSizes[0].aspect.height;
    // The arrow cases keep the hole itself on the stage: the last one ends at height - 52 + 50, 2
    // px above the bottom edge. Their holes need no button, because framing reports the arrow
    // before it tests the centre.
    for (const Case& c :
         {Case{"over bare ground", {100, 100, 120, 50}, "1", "frames nothing"},
          Case{"below the stage", {400, height + 20, 120, 50}, "1", "lies off the stage"},
          Case{"its arrow above the stage", {400, 2, 120, 50}, "1", "its arrow lies off the stage"},
          Case{"its arrow below the stage",
               {400, height - 52, 120, 50},
               "8",
               "its arrow lies off the stage"}}) {
        const std::optional<Finding> found = framingOf(c.frame, c.style);
        // Stops the test before an empty optional is dereferenced below.
        ASSERT_TRUE(found) << c.what;
        EXPECT_NE(found->detail.find(c.detail), std::string::npos) << c.what << ": " << found->detail;
    }
}

}  // namespace
}  // namespace gallery
