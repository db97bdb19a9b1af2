// The chapter award and the chapter pass dialogs.
#include <gtest/gtest.h>

#include "CheckPointFixture.h"
#include "engine/display/JButton.h"
#include "engine/display/JIcon.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "game/customUI/numbClip/NumbClip.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/module/checkPoint/logic/CountryCheckPointLogic.h"
#include "game/module/checkPoint/view/MapCheckPointPassAlertRender.h"
#include "game/module/checkPoint/view/MapCheckPointPassAwardAlertRender.h"
#include "game/module/general/view/GeneralLevUpInfoUint.h"
#include "runtime/display/Image.h"

namespace checkpointtest {
namespace {

using game::MapCheckPointPassAwardAlertRender;

// Opens the chapter award and chapter pass dialogs through JAlert and checks what they show and
// which 5231 claims leave the client. Tests set a boss stage's record with stage(id, passed,
// award), open a dialog, then tap its button or call onClaim and count the bodies that sent()
// hands over. Each sent() call empties what was collected, so a bare call before an action
// discards earlier traffic. Dialogs and stores outlive a single opening, so cases in one test
// close or clear them in between.
class CheckPointAwardTest : public CheckPointFixture {
protected:
    // The chapter travels as infoType, and the dialog works out the boss stage from it: chapter 4
    // gives 4008. The frame runs before the lookup, and the result is null when no such dialog is
    // open.
    std::shared_ptr<MapCheckPointPassAwardAlertRender> openAward(uint32_t chapter) {
        engine::JAlert::showRender<MapCheckPointPassAwardAlertRender>(engine::RenderParams{
            {"renderWidth", 560}, {"renderHeight", 410}, {"infoType", chapter}, {"type", kType}});
        frame();
        return dialog<MapCheckPointPassAwardAlertRender>();
    }
    std::shared_ptr<game::MapCheckPointPassAlertRender> openPass(uint32_t stageId) {
        engine::JAlert::showRender<game::MapCheckPointPassAlertRender>(
            engine::RenderParams{{"checkPointId", stageId}});
        frame();
        return dialog<game::MapCheckPointPassAlertRender>();
    }
};

TEST_F(CheckPointAwardTest, APassedBossWithItsAwardWaitingClaimsForTheBossStageAndCloses) {
    // Passed is 1 and award 0, which is the one combination here that leaves the award claimable.
    stage(4008, 1, 0);
    auto award = openAward(4);
    ASSERT_TRUE(award);
    EXPECT_EQ(award->bossId(), 4008u);
    EXPECT_EQ(award->cells().size(), 2u);
    EXPECT_EQ(award->labels()[0]->text(), "Stonex2");
    ASSERT_TRUE(award->claimButton());
    EXPECT_TRUE(award->claimButton()->enabled());
    // Drops whatever opening the dialog sent, so that bodies.front() below is the claim itself.
    sent();
    tap(award->claimButton());
    const auto bodies = sent();
    ASSERT_EQ(countOf(bodies, 5231), 1u);
    // The claim names the boss stage 4008, not chapter 4. The remaining fields are zero apart from
    // the 3, which the answer in the next test repeats.
    Bytes expected = WireBytes().u16(5231).u16(3).u16(0).u64(0, 0).u32(4008).u32(0).u32(0);
    EXPECT_EQ(nettest::hex(bodies.front()), nettest::hex(expected));
    EXPECT_FALSE(dialog<MapCheckPointPassAwardAlertRender>());
}

// The dialog closes as it claims while the award stays unclaimed until the answer: opened again before
// it, the dialog claims nothing; any answer, a refusal too, lets it claim again.
TEST_F(CheckPointAwardTest, ADialogOpenedAgainBeforeTheClaimsAnswerClaimsNothing) {
    stage(4008, 1, 0);
    auto award = openAward(4);
    ASSERT_TRUE(award);
    sent();
    tap(award->claimButton());
    EXPECT_EQ(countOf(sent(), 5231), 1u);
    // The first dialog has closed, so the waiting claim has to be remembered outside it for this
    // one to open with its button disabled.
    auto again = openAward(4);
    ASSERT_TRUE(again && again->claimButton());
    EXPECT_FALSE(again->claimButton()->enabled()) << "the claim waits for its answer";
    // Called directly to get past the disabled button: the handler must refuse by itself too.
    again->onClaim();
    EXPECT_EQ(countOf(sent(), 5231), 0u);
    // The refusal carries the claim's 3 and then a nonzero 5. The open dialog has to enable its
    // button on this answer without being reopened.
    receive(5231, WireBytes().u16(3).u16(5));
    frame();
    EXPECT_TRUE(again->claimButton()->enabled()) << "a refusal lets the award be claimed again";
    engine::JAlert::closeAll();  // the refusal's message over it
    auto third = openAward(4);
    ASSERT_TRUE(third);
    tap(third->claimButton());
    EXPECT_EQ(countOf(sent(), 5231), 1u);
}

TEST_F(CheckPointAwardTest, TheClaimFollowsTheBossStagesRecord) {
    // With record false no stage is stored and passed and award go unused. The enabled column is
    // compared only where the button is visible.
    struct Case {
        const char* name;
        bool record;
        uint32_t passed, award;
        bool visible, enabled;
    };
    for (const Case& c :
         {Case{"never fought", false, 0, 0, true, false}, Case{"fought, lost", true, 0, 0, true, false},
          Case{"taken", true, 1, 1, false, false}}) {
        // Clears the record stored by the previous case, or "never fought" would depend on the
        // order of the table.
        game::CheckPointData::getInstance().dataDispose();
        if (c.record) stage(1008, c.passed, c.award);
        auto award = openAward(1);
        ASSERT_TRUE(award) << c.name;
        EXPECT_EQ(award->claimButton()->visible(), c.visible) << c.name;
        if (c.visible) {
            EXPECT_EQ(award->claimButton()->enabled(), c.enabled) << c.name;
        }
        // The received text exists exactly when the button is hidden, so the dialog shows one or
        // the other.
        EXPECT_EQ(award->receivedText() != nullptr, !c.visible) << c.name;
        sent();
        // None of the three states may send a claim, even when the handler is called while the
        // button is disabled or hidden.
        award->onClaim();
        EXPECT_EQ(countOf(sent(), 5231), 0u) << c.name;
        engine::JAlert::closeAll();
    }
}

TEST_F(CheckPointAwardTest, TheAwardListShowsAtMostThreeAndKeepsACellForAnUnknownItem) {
    // An award of "0" stands for no items, so there are no cells, yet the claim button is still
    // made.
    chapter(kType, 1, "0");
    EXPECT_EQ(openAward(1)->cells().size(), 0u);
    EXPECT_TRUE(openAward(1)->claimButton());
    engine::JAlert::closeAll();
    // Items are written id_count and joined by &. Five are listed and the first limit reached is
    // the three cells.
    chapter(kType, 1, "30001_1&30002_2&30003_3&30001_4&30002_5");
    EXPECT_EQ(openAward(1)->cells().size(), 3u);
    engine::JAlert::closeAll();
    chapter(kType, 1, "99999_1&30001_2");
    auto award = openAward(1);
    ASSERT_EQ(award->cells().size(), 2u);
    // An item without a known name leaves only its count, so 99999_1 reads "x1" while 30001_2
    // reads "Stonex2".
    EXPECT_EQ(award->labels()[0]->text(), "x1");
    EXPECT_EQ(award->labels()[1]->text(), "Stonex2");
    EXPECT_TRUE(award->claimButton()) << "the claim stays";
    engine::JAlert::closeAll();
    // A chapter without its row: the frame and title only.
    auto bare = openAward(9);
    ASSERT_TRUE(bare);
    // The button is null here, not just hidden, so code using claimButton must test it first.
    EXPECT_FALSE(bare->claimButton());
}

TEST_F(CheckPointAwardTest, ThePassDialogStepsToTheNextChapterOrTellsTheCampaignIsDone) {
    // The pass dialog takes a stage id, not a chapter: 2008 resolves to chapter 2, which has a
    // chapter after it.
    auto pass = openPass(2008);
    ASSERT_TRUE(pass);
    EXPECT_TRUE(pass->hasNext());
    EXPECT_TRUE(pass->secondIcon()->visible());
    EXPECT_TRUE(pass->arrow()->visible());
    EXPECT_EQ(pass->band()->desText()->text(), "warResult.passCongratulations");
    EXPECT_EQ(pass->band()->infoText()->text(),
              "warResult.passCongratulationsDesHead《Chapter 2》warResult.passCongratulationsDesTail");
    engine::JAlert::closeAll();
    // Chapter 4 is the last one in the sample. The second icon and the arrow still exist and are
    // only made invisible.
    pass = openPass(4008);
    EXPECT_FALSE(pass->hasNext());
    EXPECT_FALSE(pass->secondIcon()->visible());
    EXPECT_FALSE(pass->arrow()->visible());
    EXPECT_EQ(pass->band()->desText()->text(), "warResult.passCongratulationsTotal");
    engine::JAlert::closeAll();
    pass = openPass(9008);
    EXPECT_EQ(pass->band()->desText()->text(), "general.congratulations") << "no chapter row";
}

// Each chapter's number is drawn in the middle of its disc, on the last chapter's lone disc too.
TEST_F(CheckPointAwardTest, EachChaptersNumberStandsInTheMiddleOfItsDisc) {
    // 2008 draws two discs and 4008 only one, so the second pair is measured only when hasNext
    // holds.
    for (const uint32_t stageId : {2008u, 4008u}) {
        SCOPED_TRACE(stageId);
        auto pass = openPass(stageId);
        ASSERT_TRUE(pass);
        const auto centred = [&](const engine::JIcon& icon, const game::NumbClip& number) {
            // A number without width would make the centre meaningless. A failure here leaves only
            // the lambda, and the loop goes on.
            ASSERT_GT(number.width(), 0) << "the number's digits are drawn";
            // Until its picture arrives the disc keeps a square of 100.
            const double w = icon.width() > 0 ? icon.width() : 100,
                         h = icon.height() > 0 ? icon.height() : 100;
            // The bounds are taken in the dialog's coordinates so they can be compared with the
            // icon's own x and y. An icon at x 40 with no picture yet has its centre at 40 + 100 /
            // 2 = 90, and the number may be off by 1.
            const rt::Rectangle drawn = number.getBounds(pass.get());
            EXPECT_NEAR(drawn.x + drawn.width / 2, icon.x() + w / 2, 1);
            EXPECT_NEAR(drawn.y + drawn.height / 2, icon.y() + h / 2, 1);
        };
        centred(*pass->firstIcon(), *pass->firstNumber());
        if (pass->hasNext()) {
            centred(*pass->secondIcon(), *pass->secondNumber());
        }
        engine::JAlert::closeAll();
    }
}

TEST_F(CheckPointAwardTest, AChaptersLastStagePassedOnTheMapIsCongratulated) {
    auto& rules = game::CountryCheckPointLogic::getInstance();
    rules.showPassAlert(2008);
    EXPECT_FALSE(dialog<game::MapCheckPointPassAlertRender>()) << "not on the country map";
    // The flag sits in a shared store, so it is set back at the end of the test.
    game::CountryData::getInstance().countrying = true;
    rules.showPassAlert(2007);
    EXPECT_FALSE(dialog<game::MapCheckPointPassAlertRender>()) << "not a last stage";
    // The pushed change that passes the boss opens it; the same stage again does not.
    checkPointFrame(2, {{2008, 1, 0, 1}});
    // Stage 2008 had no passed record before this push, so it counts as newly passed. The second
    // push changes only the last value, from 1 to 2, while passed stays 1, and opens nothing.
    EXPECT_TRUE(dialog<game::MapCheckPointPassAlertRender>());
    // Closed first, so that a dialog found after the second push could only be a new one.
    engine::JAlert::closeAll();
    checkPointFrame(2, {{2008, 1, 0, 2}});
    EXPECT_FALSE(dialog<game::MapCheckPointPassAlertRender>());
    game::CountryData::getInstance().countrying = false;
}

}  // namespace
}  // namespace checkpointtest
