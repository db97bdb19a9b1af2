// The campaign book: its one query and its one turn, the chapter pages'
// nodes, and what a tap on a node opens.
#include <gtest/gtest.h>

#include "CheckPointFixture.h"
#include "engine/display/JTextField.h"
#include "engine/display/JTurnPage.h"
#include "engine/display/RenderParams.h"
#include "game/module/checkPoint/logic/CountryCheckPointLogic.h"
#include "game/module/checkPoint/view/CheckpointAlertRender.h"
#include "game/module/checkPoint/view/MapCheckPointAlertRender.h"
#include "game/module/checkPoint/view/MapCheckPointItem.h"
#include "game/module/checkPoint/view/MapCheckPointPage.h"
#include "game/module/checkPoint/view/MapCheckPointPassAwardAlertRender.h"
#include "game/module/checkPoint/view/MapCheckPointTurnPage.h"
#include "runtime/display/Image.h"
#include "runtime/display/Stage.h"
#include "support/TouchDriver.h"

namespace checkpointtest {
namespace {

using game::MapCheckPointItem;

// 5231 action 1 as the book sends it: the action, then 22 zero bytes.
const Bytes kQuery = [] {
    Bytes b = WireBytes().u16(5231).u16(1);
    // The four bytes written so far grow to 26: two of protocol number and a 24 byte body whose
    // first two bytes are the action.
    b.resize(2 + 24, 0);
    return b;
}();

class CheckPointBookTest : public CheckPointFixture {
protected:
    // Shows the book, runs one frame, then looks the render up among the open alerts, so the
    // result is null if no such dialog is open. The id travels as text and has to match a map
    // object; the default is the fixture's object 77.
    std::shared_ptr<game::MapCheckPointAlertRender> openBook(const std::string& id = "77") {
        engine::JAlert::showRender<game::MapCheckPointAlertRender>(engine::RenderParams{{"id", id}});
        frame();
        return dialog<game::MapCheckPointAlertRender>();
    }
    // The index counts from 0, so page 0 is chapter 1. The cast gives null when the list has no
    // renderer there or one of another class, which is why callers assert before use. The pointer
    // is borrowed: the book has to stay open while it is used.
    static game::MapCheckPointPage* page(const game::MapCheckPointAlertRender& book, int index) {
        auto* renderer = book.turnPage()->turnPage()->list()->itemRendererAt(index);
        return dynamic_cast<game::MapCheckPointPage*>(renderer);
    }
};

// SetUp cleared the checkpoint data and initQuest is left alone here, so the book opens without
// knowing the states and has to ask for them. Action 4 frames bring the list in parts and the
// action 5 frame ends it.
TEST_F(CheckPointBookTest, BeforeTheStatesArriveTheBookAsksAndTurnsOnceWhenTheListEnds) {
    auto book = openBook();
    ASSERT_TRUE(book);
    EXPECT_TRUE(book->turnPage());
    EXPECT_EQ(book->turnPage()->pageIndex(), 0);
    EXPECT_EQ(book->titleText()->text(), "Chapter 1") << "the first page's title at once";
    const auto bodies = sent();
    ASSERT_GE(countOf(bodies, 5231), 1u);
    // The number of queries is left open above, but a body with this protocol number must match
    // byte for byte.
    for (const Bytes& b : bodies) {
        if (countOf({b}, 5231)) {
            EXPECT_EQ(nettest::hex(b), nettest::hex(kQuery));
        }
    }

    // Each entry is id, passed, award taken. After both frames the bosses 1008 and 2008 are passed
    // with their awards taken, so chapters 1 and 2 are finished and chapter 3, page index 2, is
    // the one to show.
    checkPointFrame(4, {{1008, 1, 1}, {2001, 1, 0}});
    checkPointFrame(4, {{2008, 1, 1}});
    EXPECT_EQ(book->turnPage()->pageIndex(), 0) << "list frames do not turn it";
    // pageMoveBo records that the one turn has been made. It has to stay false until the list
    // ends, or the book would settle on a page worked out from half the states.
    EXPECT_FALSE(book->pageMoveBo());
    checkPointFrame(5, {});
    EXPECT_TRUE(book->pageMoveBo());
    EXPECT_EQ(game::CountryCheckPointLogic::getInstance().turnPageIndex(), 2);
    EXPECT_EQ(book->turnPage()->pageIndex(), 2);
    EXPECT_EQ(book->titleText()->text(), "Chapter 3");
    // A later answer leaves the page where it is.
    checkPointFrame(5, {{3008, 1, 1}});
    // With 3008 passed and its award taken chapter 3 is finished too, yet the page stays at 2
    // because the turn is already spent.
    EXPECT_EQ(book->turnPage()->pageIndex(), 2);
    // sent() hands over what went out since the last call, so this covers the frames above and not
    // the opening query.
    EXPECT_EQ(countOf(sent(), 5231), 0u);
}

// The arrows lead between the nodes: none lies over a node's picture, name or energy plate.
TEST_F(CheckPointBookTest, EveryArrowStandsClearOfEveryNode) {
    // Marks the states as known, so the book neither asks nor waits for a list.
    game::CheckPointData::getInstance().initQuest = true;
    auto book = openBook();
    ASSERT_TRUE(book);
    auto* first = page(*book, 0);
    ASSERT_TRUE(first);
    // Fixes the count first; with no arrows the loops below would pass without checking anything.
    ASSERT_EQ(first->arrowCount(), 8u);
    for (size_t a = 0; a < first->arrowCount(); ++a) {
        // The bounds are taken in the page's own coordinates, the same space as the nodes' x and
        // y, so the two rectangles can be compared directly.
        const rt::Rectangle arrow = first->arrow(a)->getBounds(first);
        for (size_t n = 0; n < game::MapCheckPointPage::NODES; ++n) {
            const auto& item = *first->node(n);
            const rt::Rectangle node{item.x(), item.y(), item.nodeWidth(), item.nodeHeight()};
            EXPECT_FALSE(arrow.intersects(node)) << "arrow " << a << ", node " << n;
        }
    }
}

// Both an empty name and the text "0" count as no name. The book opens on a titled page first, so
// a title that is not cleared on the turn would still read "Chapter 1".
TEST_F(CheckPointBookTest, AChapterWithoutANameShowsNoTitleOfThePageBefore) {
    for (const char* name : {"", "0"}) {
        SCOPED_TRACE(std::string("name \"") + name + "\"");
        auto row = game::CountryCheckPointLogic::getInstance().getChapterRow(kType, 2);
        ASSERT_TRUE(row);
        // Works on a copy and adds it back under the same id, 302, before the book opens, so page
        // index 1 finds the unnamed chapter.
        game::CheckPointInfoCfgVo unnamed = *row;
        unnamed.name = name;
        store->checkPointInfo.add(unnamed.id, unnamed);
        auto book = openBook();
        ASSERT_TRUE(book);
        EXPECT_EQ(book->titleText()->text(), "Chapter 1");
        book->turnPage()->setPageIndex(1);
        EXPECT_EQ(book->titleText()->text(), "");
        // Closes the book so that the second name is tried on a newly opened one.
        engine::JAlert::closeAll();
    }
}

// Feeds several chapters to one page object, as happens when a page is reused, and checks that
// cost, lock and pass mark are set anew even where the new chapter has nothing to put there.
TEST_F(CheckPointBookTest, AReusedPageShowsNoCostLockOrStateOfTheChapterBefore) {
    // Chapter 5 names its stages but has none of their details; chapter 6 has one stage.
    for (uint32_t c : {5u, 6u}) {
        game::CheckPointInfoCfgVo row;
        row.id = kType * 100 + c;
        row.name = "chapter" + std::to_string(c);
        store->checkPointInfo.add(row.id, row);
        // Chapter 5 gets stages 5001 to 5008 and chapter 6 just 6001. None gets a detail row, so
        // there is no cost to read, and none names a stage that must be passed before it.
        for (uint32_t n = 1; n <= (c == 5 ? 8u : 1u); ++n) {
            game::CheckPointInfoCfgVo stage;
            stage.typeId = c * 1000 + n;
            stage.id = kType * 100000 + stage.typeId;
            stage.name = "stage" + std::to_string(stage.typeId);
            stage.type = kType;
            stage.infotype = c;
            store->checkPointInfo.add(stage.id, stage);
        }
    }
    // Passing 1001 gives node 0 its pass mark and opens 1002. Stage 1003 on node 2 stays locked,
    // as 1002 is not passed.
    stage(1001, 1);
    game::CheckPointData::getInstance().initQuest = true;
    auto book = openBook();
    ASSERT_TRUE(book);
    auto* shown = page(*book, 0);
    ASSERT_TRUE(shown);
    // These three assertions make sure the page really holds a lock, a cost and a pass mark that
    // could be left behind.
    ASSERT_EQ(shown->node(2)->state(), MapCheckPointItem::LOCK);
    ASSERT_EQ(shown->node(2)->energyValue(), 5u);
    ASSERT_TRUE(shown->node(0)->passVisible());

    // The page's data is the chapter number, counted from 1, unlike the page index of the book.
    shown->setData(int(5));
    for (size_t i : {2u, 7u}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown->node(i)->energyValue(), 0u);
        // lockBo is true for an open node, so true here goes together with a hidden lock icon.
        EXPECT_TRUE(shown->node(i)->lockBo());
        EXPECT_FALSE(shown->node(i)->lockIcon()->visible());
        EXPECT_EQ(shown->node(i)->state(), i == 7 ? MapCheckPointItem::BOSS : MapCheckPointItem::NO_LOCK);
    }

    // A chapter of fewer stages shows none where it has none.
    shown->setData(int(1));
    // Going back to chapter 1 first puts the lock and the cost of 5 on node 2 again; otherwise
    // chapter 6 would follow a page that was already empty there.
    shown->setData(int(6));
    EXPECT_FALSE(shown->node(2)->passVisible());
    EXPECT_EQ(shown->node(2)->energyValue(), 0u);
    EXPECT_EQ(shown->node(2)->state(), MapCheckPointItem::NO_LOCK);
}

TEST_F(CheckPointBookTest, KnownStatesTurnTheBookAtOnceAndAskNothing) {
    // The boss is passed but its award is not taken, so chapter 1 is still unfinished and the turn
    // ends on index 0. pageMoveBo tells this from a book that has not turned at all.
    stage(1008, 1, 0);
    stage(1003, 1, 0);
    game::CheckPointData::getInstance().initQuest = true;
    auto book = openBook();
    ASSERT_TRUE(book);
    EXPECT_TRUE(book->pageMoveBo());
    EXPECT_EQ(book->turnPage()->pageIndex(), 0) << "chapter 1's award waits";
    EXPECT_EQ(countOf(sent(), 5231), 0u);
}

TEST_F(CheckPointBookTest, AfterLogoutAndSignInTheBookAsksAgain) {
    game::CheckPointData::getInstance().initQuest = true;
    openBook();
    // With the flag set the first opening asks nothing, so a query found at the end of the test
    // can come from the second opening alone.
    EXPECT_EQ(countOf(sent(), 5231), 0u);
    engine::JAlert::closeAll();
    storetest::logout();
    // The map object is added again because a book that cannot find its object shows no pages and
    // sends no query, which would hide what is tested here.
    checkpointObject(kObject, 120, 400, kType);
    openBook();
    EXPECT_GE(countOf(sent(), 5231), 1u);
}

// No map object has the id 404. The dialog itself still opens, but without a turn page, and it
// does not ask for states.
TEST_F(CheckPointBookTest, AnUnknownObjectShowsNoPages) {
    auto book = openBook("404");
    ASSERT_TRUE(book);
    EXPECT_FALSE(book->turnPage());
    EXPECT_EQ(countOf(sent(), 5231), 0u);
}

TEST_F(CheckPointBookTest, NodesShowTheirLocksPassesAndTheChest) {
    // A stage is open when the one before it is passed. So 1002 is open though not passed itself,
    // 1003 is locked behind it, and the boss 1008 shows as passed yet locked, since nothing says
    // 1007 was passed.
    stage(1001, 1);
    stage(1002, 0);
    stage(1008, 1, 0);
    game::CheckPointData::getInstance().initQuest = true;
    auto book = openBook();
    ASSERT_TRUE(book);
    auto* first = page(*book, 0);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->rankList().size(), 8u);
    // The expected look of one node: its index, its state, whether it is open and whether it
    // carries the pass mark.
    struct Look {
        size_t node;
        uint32_t state;
        bool open, passed;
    };
    for (const Look& l :
         {Look{0, MapCheckPointItem::NO_LOCK, true, true}, Look{1, MapCheckPointItem::NO_LOCK, true, false},
          Look{2, MapCheckPointItem::LOCK, false, false}, Look{7, MapCheckPointItem::BOSS, false, true}}) {
        auto n = first->node(l.node);
        ASSERT_TRUE(n) << l.node;
        EXPECT_EQ(n->state(), l.state) << l.node;
        // The name suggests the opposite, but lockBo is true when the node can be entered; the
        // lock icon and the grey name go with false.
        EXPECT_EQ(n->lockBo(), l.open) << l.node;
        EXPECT_EQ(n->lockIcon()->visible(), !l.open) << l.node;
        EXPECT_EQ(n->nameText()->color(), l.open ? MapCheckPointItem::GOLD : MapCheckPointItem::GREY)
            << l.node;
        EXPECT_EQ(n->passVisible(), l.passed) << l.node;
    }
    EXPECT_EQ(first->node(0)->itemName(), "Stage 1001");
    EXPECT_EQ(first->node(2)->energyValue(), 5u);
    EXPECT_EQ(first->node(7)->energyValue(), 8u);
    EXPECT_EQ(first->arrowCount(), 8u);
    // The chest is fetched through node() like a stage, under its own index. Its picture depends
    // on the boss's award flag, which is 0 at this point.
    auto chest = first->node(game::MapCheckPointPage::CHEST);
    EXPECT_EQ(chest->chestName(), "img_checkPointPassAward");
    EXPECT_EQ(chest->plateText()->text(), "sweep.totalAward");

    // The claim's answer tells the pages: the chest shows the award taken.
    checkPointFrame(3, {{1008, 1, 1}});
    // The same chest object is checked again without reopening the book, so the open page must
    // have reacted to the frame.
    EXPECT_EQ(chest->chestName(), "img_checkPointPassHasAward");
}

// Stage 1001 has 0 as the stage before it, so it is open with no states at all. Stage 1002 needs
// 1001 and stays closed.
TEST_F(CheckPointBookTest, TheFirstStageOfTheCampaignIsNeverLocked) {
    game::CheckPointData::getInstance().initQuest = true;
    auto book = openBook();
    auto* first = page(*book, 0);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->node(0)->lockBo());
    EXPECT_EQ(first->node(0)->state(), MapCheckPointItem::NO_LOCK);
    EXPECT_FALSE(first->node(1)->lockBo());
}

TEST_F(CheckPointBookTest, ATapOpensWhatTheStageAllows) {
    stage(1001, 1);
    stage(1008, 1, 0);
    game::CheckPointData::getInstance().initQuest = true;
    auto book = openBook();
    auto* first = page(*book, 0);
    ASSERT_TRUE(first);

    // A locked stage names the stage before it.
    first->onTap(2);
    // The fixture's texts are their own keys, so the message reads as key, name of the stage
    // before, key. Node 2 is stage 1003, hence "Stage 1002".
    EXPECT_EQ(plainText(), "checkPoint.tipsDesStage 1002checkPoint.tipsDesUP");
    EXPECT_FALSE(dialog<game::CheckpointAlertRender>());
    engine::JAlert::closeAllDefault();

    // Energy one short of the cost asks for energy items; equal is enough.
    energy(4);
    first->onTap(1);
    EXPECT_EQ(plainText(), "chooseMilitary.tipsDes3");
    EXPECT_FALSE(dialog<game::CheckpointAlertRender>());
    engine::JAlert::closeAllDefault();
    energy(5);
    first->onTap(1);
    auto detail = dialog<game::CheckpointAlertRender>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->checkPointId(), 1002u);
    EXPECT_TRUE(dialog<game::MapCheckPointAlertRender>()) << "the book stays under it";

    // The chest opens the chapter's award.
    first->onTap(game::MapCheckPointPage::CHEST);
    // The award dialog is given the id of the chapter's boss: chapter 1 times 1000 plus 8.
    auto award = dialog<game::MapCheckPointPassAwardAlertRender>();
    ASSERT_TRUE(award);
    EXPECT_EQ(award->bossId(), 1008u);
}

TEST_F(CheckPointBookTest, ATouchThatMovesMoreThanTenPixelsIsNoTap) {
    game::CheckPointData::getInstance().initQuest = true;
    testsupport::TouchDriver driver;
    // The alerts layer has to hang on the driver's stage, or the touches would not reach the
    // book's nodes.
    driver.stage()->addChild(alerts);
    auto book = openBook();
    auto node = page(*book, 0)->node(0);
    ASSERT_TRUE(node);
    const rt::Rectangle at = node->getBounds(driver.stage().get());
    // Aims at the middle of the node's width, 20 pixels below its top.
    const double x = at.x + at.width / 2, y = at.y + 20;
    driver.down(x, y);
    // Eleven pixels is just past the limit and opens nothing. The second touch moves exactly ten
    // and still counts as a tap.
    driver.moveTo(x, y + 11, 1);
    driver.up();
    EXPECT_FALSE(dialog<game::CheckpointAlertRender>());
    driver.down(x, y);
    driver.moveTo(x, y + 10, 1);
    driver.up();
    EXPECT_TRUE(dialog<game::CheckpointAlertRender>());
}

TEST_F(CheckPointBookTest, TheEnergyDialogLeadsToTheEnergyItemsAndClosesTheBook) {
    game::CheckPointData::getInstance().initQuest = true;
    // The stage on node 0 is open but costs 5, so the tap brings up the energy dialog, and its OK
    // has to close the book as well.
    energy(0);
    auto book = openBook();
    page(*book, 0)->onTap(0);
    press(engine::JAlert::OK);
    frame();
    EXPECT_FALSE(dialog<game::MapCheckPointAlertRender>());
    EXPECT_FALSE(engine::JAlert::hasOne());
}

TEST_F(CheckPointBookTest, TheTutorialsStopOfTheSwipesHoldsForTheBooksLife) {
    game::CheckPointData::getInstance().initQuest = true;
    // Step 505 with outCmpl false puts the tutorial in progress; the page derives its id from that
    // number while the step matches.
    game::NoobData::index = 505;
    game::NoobData::outCmpl = false;
    auto book = openBook();
    auto* first = page(*book, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->noobId(), "step_505");
    EXPECT_TRUE(book->turnPage()->swiping());
    // This test does not put the alerts on a stage, so the step cannot start by itself and its
    // event is sent by hand below.
    EXPECT_FALSE(first->startStep("1")) << "off the stage";
    // On the stage its highlight first fires the stop of the swipes.
    engine::Pools::eventDispatcher->dispatchEventWith("checkpointGrideReturn");
    EXPECT_FALSE(book->turnPage()->swiping());
    // The stop applies to the player's swipes; a turn made by code still has to work.
    book->turnPage()->setPageIndex(1);
    EXPECT_EQ(book->turnPage()->pageIndex(), 1) << "the book itself still turns";
    game::NoobData::index = 506;
    EXPECT_EQ(first->noobId(), "");
}

}  // namespace
}  // namespace checkpointtest
