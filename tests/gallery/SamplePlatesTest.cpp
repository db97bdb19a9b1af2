// The sample pack's plates as the client puts them together: a plate made of
// two halves (a left and a right piece, or one piece and its mirror image)
// shows no line where the halves meet; the gold digits read on the
// parchment tier card, and each digit set on the plates its views lay it on;
// the mark of the day to claim rings its cell, and the day chests' points
// badge is not the claimed stamp.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "GalleryChecks.h"
#include "engine/core/Pools.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/alert/MirroredFrame.h"
#include "game/customUI/numbClip/NumbClip.h"
#include "game/customUI/others/TitleRed.h"
#include "game/customUI/others/TitleYellow.h"
#include "game/module/dayLogin/data/DayLoginData.h"
#include "game/module/dayLogin/view/DayBg.h"
#include "game/module/dayLogin/view/DayUint.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "support/RenderTestSupport.h"
#include "support/UiPackSupport.h"

namespace gallery {
namespace {

class SamplePlatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Pools::swfAssetsManager = testsupport::sampleUiPack();
        if (!engine::Pools::swfAssetsManager) GTEST_SKIP() << "no sample app folder";
    }
    void TearDown() override { engine::Pools::swfAssetsManager.reset(); }

    // The object drawn alone at the stage's origin over black.
    static testsupport::OffscreenRender draw(const std::shared_ptr<rt::DisplayObject>& object, int width,
                                             int height) {
        rt::Stage stage(width, height, 0x000000);
        stage.addChild(object);
        testsupport::OffscreenRender screen(width, height);
        screen.render(stage);
        object->removeFromParent();
        return screen;
    }
};

TEST_F(SamplePlatesTest, APlateOfTwoHalvesShowsNoLineWhereTheyMeet) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<rt::DisplayObject>()> make;
        int width, height;
    };
    const Case cases[] = {
        {"the yellow title band", [] { return std::make_shared<game::TitleYellow>(400, 44); }, 400, 44},
        {"the red title ribbon", [] { return std::make_shared<game::TitleRed>("", 400, 0); }, 400, 56},
        {"a pop-up's mirrored frame",
         [] {
             auto frame = std::make_shared<rt::Sprite>();
             game::addMirroredFrame(*frame, "s9_payGiftMore", 400, 300);
             return frame;
         },
         400, 300},
        {"the sign-in frame", [] { return std::make_shared<game::DayBg>(400); }, 604, 400},
        {"the equipment bag's extension bar, a half and its mirror",
         [] {
             auto bar = std::make_shared<rt::Sprite>();
             auto left = engine::SkinAssets::image("img_equipLock");
             auto right = engine::SkinAssets::image("img_equipLock");
             right->setScaleX(-1);
             right->setX(2 * right->width());
             bar->addChild(left);
             bar->addChild(right);
             return bar;
         },
         340, 56},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto plate = c.make();
        const auto screen = draw(plate, c.width, c.height);
        // Rows across the plate's inside: every pixel of the middle half is the colour of the row's
        // first pixel there (the plates shade downwards only).
        for (int y : {c.height / 4, c.height / 2, 3 * c.height / 4}) {
            const uint32_t first = screen.pixel(c.width / 4, y);
            int line = -1;
            for (int x = c.width / 4; x < 3 * c.width / 4 && line < 0; ++x)
                if (!testsupport::colorNear(screen.pixel(x, y), first, 6)) line = x;
            EXPECT_EQ(line, -1) << "a line of another colour in row " << y;
        }
        plate->dispose();
    }
}

TEST_F(SamplePlatesTest, TheGoldDigitsReadOnTheParchmentTierCard) {
    auto card = std::make_shared<rt::Sprite>();
    auto parchment = engine::SkinAssets::s9("s9_payBg", 300, 120);
    ASSERT_TRUE(parchment);
    card->addChild(parchment);
    auto digits = std::make_shared<game::NumbClip>();
    digits->setMoneyBo(true);
    digits->setNumb("6,800");
    digits->setX(40);
    digits->setY(40);
    card->addChild(digits);
    const auto screen = draw(card, 300, 120);
    const uint32_t ground = screen.pixel(20, 100) >> 8;
    // The strongest contrast any pixel of the digits makes with the parchment.
    double best = 1;
    const rt::Rectangle box = digits->getBounds(card.get());
    ASSERT_GT(box.width, 0);
    for (int y = int(box.y); y < int(box.bottom()); ++y)
        for (int x = int(box.x); x < int(box.right()); ++x)
            best = std::max(best, contrastRatio(screen.pixel(x, y) >> 8, ground));
    EXPECT_GE(best, kMinContrast);
    card->dispose();
}

// Each digit set as the views draw it passes the gallery's contrast check on the plates it lies on: the
// money digits on the cream tier card and the dark pack pop-up, the activity digits (a third smaller) on
// the green reward row and the gold prize frame.
TEST_F(SamplePlatesTest, EachDigitSetReadsOnThePlatesItLiesOn) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<rt::DisplayObject>()> plate;
        bool money;
        const char* numb;
        double scale;
    };
    const Case cases[] = {
        {"money digits on the tier card", [] { return engine::SkinAssets::s9("s9_payBg", 300, 120); }, true,
         "6,800", 1},
        {"money digits on the pack pop-up",
         [] {
             auto frame = std::make_shared<rt::Sprite>();
             game::addMirroredFrame(*frame, "s9_payGiftMore", 300, 120);
             return frame;
         },
         true, "500", 1},
        {"activity digits on the reward row",
         [] {
             // Stretched to the row's half, as the row lays it.
             auto half = engine::SkinAssets::image("img_listBgGreen");
             half->setWidth(300);
             half->setHeight(76);
             return half;
         },
         false, "x1000", 0.6},
        {"activity digits on the prize frame",
         [] {
             auto frame = std::make_shared<rt::Sprite>();
             game::addMirroredFrame(*frame, "s9_titleYellowLeft", 300, 120);
             return frame;
         },
         false, "x10", 0.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto layer = std::make_shared<rt::Sprite>();
        auto card = std::make_shared<rt::Sprite>();
        auto plate = c.plate();
        ASSERT_TRUE(plate);
        card->addChild(plate);
        auto digits = std::make_shared<game::NumbClip>();
        digits->setMoneyBo(c.money);
        digits->setNumb(c.numb);
        // Every character has its glyph: none is skipped.
        EXPECT_EQ(digits->images().size(), std::string(c.numb).size());
        digits->setScaleX(c.scale);
        digits->setScaleY(c.scale);
        digits->setX(20);
        digits->setY(12);
        card->addChild(digits);
        layer->addChild(card);
        Picture picture;
        picture.layers = {layer};
        picture.width = 300;
        picture.height = 120;
        Frames frames = drawFrames(picture.layers, picture.width, picture.height, 0x000000);
        picture.frame = std::move(frames.full);
        picture.behindTexts = std::move(frames.behindTexts);
        const std::vector<Finding> found = contrast(picture);
        EXPECT_TRUE(found.empty()) << found[0].element << " " << found[0].detail;
        layer->dispose();
    }
}

TEST_F(SamplePlatesTest, TheDayToClaimIsRingedAndADayAheadIsNot) {
    auto today = std::make_shared<game::DayUint>();
    today->setState(game::DayLoginData::RECEIVE_STATE);
    auto ahead = std::make_shared<game::DayUint>();
    ahead->setState(game::DayLoginData::NO_RECEIVE_STATE);
    const int cell = int(game::DayUint::CELL);
    const auto ringed = draw(today, cell, cell);
    const auto plain = draw(ahead, cell, cell);
    // Halfway down the cell's left and right edges, and halfway along its top.
    for (const auto& [x, y] : {std::pair{2, cell / 2}, std::pair{cell - 3, cell / 2}, std::pair{cell / 2, 2}})
        EXPECT_FALSE(testsupport::colorNear(ringed.pixel(x, y), plain.pixel(x, y), 40))
            << "at " << x << ", " << y;
    today->dispose();
    ahead->dispose();
}

// Every chest of the day's points carries the points badge; a claimed one carries the claimed stamp too,
// which must not read as the badge.
TEST_F(SamplePlatesTest, TheDayChestsPointsBadgeIsNotTheClaimedStamp) {
    auto badge = engine::SkinAssets::image("img_livePoint");
    auto stamp = engine::SkinAssets::image("img_dayLoginHasReceive");
    ASSERT_TRUE(badge && stamp);
    const int side = int(std::max({badge->width(), badge->height(), stamp->width(), stamp->height()}));
    const auto badgeDrawn = draw(badge, side, side);
    const auto stampDrawn = draw(stamp, side, side);
    EXPECT_FALSE(testsupport::colorNear(badgeDrawn.pixel(side / 2, side / 2 + 6),
                                        stampDrawn.pixel(side / 2, side / 2 + 6), 40));
}

}  // namespace
}  // namespace gallery
