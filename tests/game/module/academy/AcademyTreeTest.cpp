// The research tree and its pop-up over the sample UI pack: the links of
// every shape as the segments and dots they draw, their lit flags, the drop
// of category 4, pieces that name no cell, the first drawing against a
// redraw, a research reply that redraws, the node's pop-up with its boxes
// and buttons, and the tutorial's steps 204 and 205 (and 204 under a closed category's cover).

#include <gtest/gtest.h>

#include <vector>

#include "AcademyFixture.h"
#include "engine/display/JTextField.h"
#include "game/customUI/hint/HintView.h"
#include "game/module/academy/logic/AcademyLogic.h"
#include "game/module/academy/net/TechInfo.h"
#include "game/module/academy/view/AcademyUplevMeditor.h"
#include "game/module/academy/view/AcdemyDeatialSuspend.h"
#include "game/module/academy/view/AcdemyDeatilItem.h"
#include "game/module/academy/view/AcdemyDeatilMediator.h"
#include "game/module/academy/view/AcdemyDeatilPage.h"
#include "game/module/academy/view/AcdemyDeatilSkin.h"
#include "game/module/deatilInfopage/DeatilSuspender.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobView.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/control/Finger.h"
#include "runtime/display/Sprite.h"
#include "support/TouchDriver.h"

namespace {

using Page = game::AcdemyDeatilPage;
using Segment = Page::Segment;
using Dot = Page::Dot;

// Builds research trees over fixture data and checks the links they draw, their locks, their
// pop-up and the tutorial steps that point into them. A test adds research rows, calls tree() for
// a category and then reads the page's nodes, segments and dots, or opens a node and follows its
// buttons. Expected link geometry is worked out from the live nodes, so no pixel positions are
// fixed here. Rows must be stored before the tree is built, and records changed later show only
// after a refresh. Each tree made through tree() is kept until TearDown, which disposes of it
// before the fixture's own cleanup.
class AcademyTreeTest : public academytest::AcademyFixture {
protected:
    // Makes a tree without going through a category row. The closed flag goes in before the
    // category, and callers read the page straight after setType().
    std::shared_ptr<game::AcdemyDeatilMediator> tree(uint32_t category, bool closed = false) {
        auto panel = engine::Mediator::create<game::AcdemyDeatilMediator>();
        panel->setNoOpen(closed);
        panel->setType(category);
        // Many tests keep only a reference to the page and drop the returned pointer at once. This
        // copy keeps the panel, and with it the page, alive until TearDown.
        _trees.push_back(panel);
        return panel;
    }
    // Throws when the id has no node, so a wrong id fails the test with its number instead of
    // handing back a bad reference.
    static const game::AcdemyDeatilItem& node(const Page& page, uint32_t id) {
        for (const auto& n : page.nodes())
            if (n->techId() == id) return *n;
        throw std::runtime_error("no node " + std::to_string(id));
    }
    // The trees go first, while the fixture they were built on is still standing.
    void TearDown() override {
        for (const auto& panel : _trees) panel->dipsose();
        _trees.clear();
        AcademyFixture::TearDown();
    }

    // The newest tree is at the back, which lets a test reach the skin of a page it has just
    // built.
    const std::vector<std::shared_ptr<game::AcdemyDeatilMediator>>& trees() const { return _trees; }

private:
    std::vector<std::shared_ptr<game::AcdemyDeatilMediator>> _trees;
};

// The geometry one link is drawn with: the source's and the target's
// centres and the three heights below the source.
struct Frame {
    // Both points are node centres, in whole units.
    int fx, fy, tx, ty;
    // yA is where a link first bends, yB the lower line, and yC the start of the stem into the
    // target, 3 above yB.
    double yA, yB, yC;
    static Frame of(const game::AcdemyDeatilItem& from, const game::AcdemyDeatilItem& to) {
        // The column gap is used as a vertical distance too. With a centre at 50, a height of 100
        // and a gap of 10, yA is 110, yB is 140 and yC is 137.
        const double yA = from.lineY() + from.getHeight() / 2 + Page::COLUMN_GAP;
        return {from.lineX(),
                from.lineY(),
                to.lineX(),
                to.lineY(),
                yA,
                yA + Page::COLUMN_GAP + 20,
                yA + Page::COLUMN_GAP + 17};
    }
};

// Drops the fraction, so 110.5 becomes 110, because the expected segments and dots are compared in
// whole units.
int cut(double value) {
    return int(value);
}

TEST_F(AcademyTreeTest, LinksOfEveryShapeDrawTheirSegmentsAndDots) {
    // The fixture's own rows are removed, so that the trees hold only the nodes listed here.
    store->techTreeComm.clear();
    store->techTreeUplev.clear();
    // Category 5: one piece in a column (a); three pieces into the middle (b).
    tech(501, 5, 1, 1, 0);
    // The numbers after the category are row and column, and a link piece names its source the
    // same way: "1_2" is this node, in row 1, column 2.
    tech(502, 5, 1, 2, 0);
    tech(503, 5, 1, 3, 0);
    tech(504, 5, 2, 2, 0, 0, "1_1,1_2,1_3");
    tech(505, 5, 3, 2, 0, 0, "2_2");
    // Categories 4 and 6: two pieces, one of them naming no cell, over two rows (c).
    for (uint32_t category : {4u, 6u}) {
        // The piece "3" has no column and draws nothing, but it still counts as a piece. The link
        // therefore takes the two-piece shape, and one idle piece is reported. The ids come out as
        // 401, 402, 601 and 602.
        tech(category * 100 + 1, category, 1, 2, 0);
        tech(category * 100 + 2, category, 3, 1, 0, 0, "1_2,3");
    }
    struct Case {
        const char* name;
        uint32_t category;
        // The expected values are functions of the page because node positions are known only once
        // the tree has been built. The lambdas capture nothing, which lets them convert to plain
        // function pointers.
        std::vector<Segment> (*segments)(const Page&);
        std::vector<Dot> (*dots)(const Page&);
        size_t idle;
    };
    const Case cases[] = {
        {"a: one piece in a column is one straight segment, and three pieces branch into the middle", 5,
         [](const Page& p) {
             const Frame left = Frame::of(node(p, 501), node(p, 504));
             const Frame mid = Frame::of(node(p, 502), node(p, 504));
             const Frame right = Frame::of(node(p, 503), node(p, 504));
             const Frame down = Frame::of(node(p, 504), node(p, 505));
             // The vectors are compared element by element, so the drawing order of the segments
             // counts as well as their geometry.
             return std::vector<Segment>{
                 // n = 0: down, across, and the stem into the target (mid: no second line, no lower dot)
                 {left.fx, left.fy, left.fx, cut(left.yA), true},
                 {left.fx, cut(left.yA), left.tx, cut(left.yA), true},
                 {left.tx, cut(left.yC), left.tx, left.ty, true},
                 // n = 1: down, then on to the lower line, the next row having no three pieces
                 {mid.fx, mid.fy, mid.fx, cut(mid.yA), true},
                 {mid.fx, cut(mid.yA), mid.fx, cut(mid.yB), true},
                 // n = 2: down and across
                 {right.fx, right.fy, right.fx, cut(right.yA), true},
                 {right.fx, cut(right.yA), right.tx, cut(right.yA), true},
                 {down.fx, down.fy, down.tx, down.ty, true},
             };
         },
         [](const Page& p) {
             const Frame left = Frame::of(node(p, 501), node(p, 504));
             const Frame mid = Frame::of(node(p, 502), node(p, 504));
             const Frame right = Frame::of(node(p, 503), node(p, 504));
             // Each of the three sources has one dot, at its own column on the upper line; the
             // lower line has none.
             return std::vector<Dot>{
                 {left.fx, cut(left.yA), true}, {mid.fx, cut(mid.yA), true}, {right.fx, cut(right.yA), true}};
         },
         0},
        {"c: far from row 1 to row 3 in category 4, bent 1.5 node heights lower, its first drop left out", 4,
         [](const Page& p) {
             const Frame f = Frame::of(node(p, 401), node(p, 402));
             // The offset is cut before it is added. With yA at 110 and a node height of 101, 1.5
             // heights are 151.5, cut to 151, and the link bends at 261.
             const int y = cut(f.yA + cut(1.5 * node(p, 401).getHeight()));
             // Only the line across and the drop into the target are expected; nothing joins the
             // source's centre to the bend.
             return std::vector<Segment>{{f.fx, y, f.tx, y, true}, {f.tx, y, f.tx, f.ty, true}};
         },
         [](const Page& p) {
             const Frame f = Frame::of(node(p, 401), node(p, 402));
             const int y = cut(f.yA + cut(1.5 * node(p, 401).getHeight()));
             return std::vector<Dot>{{f.fx, y, true}, {f.tx, y, true}};
         },
         1},
        {"c: the same link in another category bends at the first height", 6,
         [](const Page& p) {
             // The nodes and pieces are the same as in category 4, so any difference in the result
             // comes from the category number alone.
             const Frame f = Frame::of(node(p, 601), node(p, 602));
             return std::vector<Segment>{{f.fx, cut(f.yA), f.tx, cut(f.yA), true},
                                         {f.tx, cut(f.yA), f.tx, f.ty, true}};
         },
         [](const Page& p) {
             const Frame f = Frame::of(node(p, 601), node(p, 602));
             return std::vector<Dot>{{f.fx, cut(f.yA), true}, {f.tx, cut(f.yA), true}};
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Page& page = *tree(c.category)->treeView()->page();
        EXPECT_EQ(page.segments(), c.segments(page));
        EXPECT_EQ(page.dots(), c.dots(page));
        EXPECT_EQ(page.idlePieces(), c.idle);
        // Each computed segment and dot must have an image of its own, so the lists checked above
        // stand for what is really drawn.
        EXPECT_EQ(page.segmentImages().size(), page.segments().size());
        EXPECT_EQ(page.dotImages().size(), page.dots().size());
    }
}

TEST_F(AcademyTreeTest, NodesStandOnTheCentredGridAndAnEmptyCategoryDrawsNothing) {
    const Page& page = *tree(1)->treeView()->page();
    const auto& first = node(page, 101);
    const auto& second = node(page, 102);
    const double w = first.getWidth();
    const auto& skin = *trees().back()->treeView();
    // The page is narrower than the container by four frame insets, and the margin below is worked
    // out from this width.
    EXPECT_DOUBLE_EQ(page.pageWidth(), skin.containerViewWidth() - 4 * game::AcdemyDeatilSkin::FRAME_INSET);
    // Three columns and two gaps are centred, and the margin is rounded down. A page 1000 wide
    // with nodes of 200 and a gap of 10 leaves 380, so the margin is 190.
    EXPECT_EQ(page.leftMargin(), std::floor((page.pageWidth() - (3 * w + 2 * Page::COLUMN_GAP)) / 2));
    EXPECT_DOUBLE_EQ(first.x(), page.leftMargin());
    EXPECT_DOUBLE_EQ(first.y(), 0);
    // Research 102 stands in row 2, column 2, one node and one gap to the right: 190 + 200 + 10 =
    // 400 with the same numbers.
    EXPECT_DOUBLE_EQ(second.x(), page.leftMargin() + w + Page::COLUMN_GAP);
    EXPECT_DOUBLE_EQ(second.y(), first.getHeight() + Page::ROW_GAP);
    EXPECT_EQ(page.idlePieces(), 0u) << "1_3 names a cell, though no node stands there";

    // The fixture has no research in category 2, and the page must come out empty and not fail.
    const Page& empty = *tree(2)->treeView()->page();
    EXPECT_TRUE(empty.nodes().empty());
    EXPECT_TRUE(empty.segments().empty());
    EXPECT_TRUE(empty.dots().empty());
}

TEST_F(AcademyTreeTest, TheLitFlagFollowsTheTargetOrASourceInItsOwnRow) {
    store->techTreeComm.clear();
    store->techTreeUplev.clear();
    tech(701, 7, 1, 1, 0);
    tech(702, 7, 1, 2, 0, 701, "1_1");  // in the row of its source: the source's state lights it
    tech(703, 7, 2, 1, 0, 702, "1_1");  // below: its own state
    const Page& page = *tree(7)->treeView()->page();
    ASSERT_EQ(page.segments().size(), 2u);
    // The first segment is the link from 701 to 702 and the second the one from 702 to 703. Both
    // targets are locked, and only the link within one row is lit.
    EXPECT_TRUE(page.segments()[0].lit) << "701 is unlocked, though 702 is not";
    EXPECT_FALSE(page.segments()[1].lit);
    EXPECT_TRUE(node(page, 702).guy());
    EXPECT_TRUE(node(page, 703).guy());
}

TEST_F(AcademyTreeTest, TheFirstDrawingShowsEveryLinkAsTheRedrawDoes) {
    store->techTreeComm.clear();
    store->techTreeUplev.clear();
    // The source stands below its target and comes later in every order of the rows.
    tech(801, 8, 1, 2, 0, 0, "2_2");
    tech(802, 8, 2, 2, 0);
    auto& page = *tree(8)->treeView()->page();
    // This is a copy, not a reference, so the redraw cannot change what it is compared with.
    const auto first = page.segments();
    ASSERT_EQ(first.size(), 1u);
    // A redraw finds both nodes already standing. An equal result means the first drawing did not
    // skip the link for want of its source.
    page.updateAll();
    EXPECT_EQ(page.segments(), first);
}

TEST_F(AcademyTreeTest, AResearchReplyWithTheRefreshFlagRedrawsAnOpenTree) {
    auto panel = tree(1);
    const Page& page = *panel->treeView()->page();
    // The node must start out locked, or the unlocking looked for below would prove nothing.
    ASSERT_TRUE(node(page, 102).guy());
    struct Case {
        const char* name;
        uint32_t flag;
        bool redrawn;
    };
    for (const Case& c : {Case{"flag 0 leaves it", 0, false}, Case{"flag 1 redraws", 1, true}}) {
        SCOPED_TRACE(c.name);
        // Each pass starts without research records, so the record found after the reply can only
        // have come from it.
        game::TechInfoData::getInstance().dataDispose();
        const auto body = nettest::replyOf(1, c.flag, game::TechInfoReceiveVo{{{101, 1, 0}}});
        const auto frame = nettest::serverFrame(5093, body);
        rt::ByteArray bytes(frame, rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
        // The reply is stored under either flag; the flag decides only whether the open tree shows
        // it.
        ASSERT_TRUE(game::TechInfoData::getInstance().getItem(101));
        EXPECT_EQ(!node(page, 102).guy(), c.redrawn);
        // Without a redraw the node keeps its old level 0 even though the data already says 1.
        EXPECT_EQ(node(page, 101).level(), c.redrawn ? 1u : 0u);
        game::TechInfoData::getInstance().dataDispose();
        // The tree is brought back to its locked state, so the next pass again has a change to
        // show.
        game::AcademyLogic::updateInfo();
    }
}

TEST_F(AcademyTreeTest, ClosedCategoriesShowTheWholeTreeUnderTheCover) {
    auto panel = tree(3, true);
    const auto& skin = *panel->treeView();
    ASSERT_TRUE(skin.cover());
    EXPECT_DOUBLE_EQ(skin.cover()->alpha(), game::AcdemyDeatilSkin::COVER_ALPHA);
    // The cover spans the whole page and not only the visible part, so scrolling cannot bring out
    // an uncovered node.
    EXPECT_DOUBLE_EQ(skin.cover()->width(), skin.page()->pageWidth());
    EXPECT_DOUBLE_EQ(skin.cover()->height(), skin.page()->pageHeight());
    // A higher child index is drawn later, which puts the cover over the page.
    EXPECT_GT(skin.cover()->parent()->getChildIndex(skin.cover().get()),
              skin.cover()->parent()->getChildIndex(skin.page().get()));
    EXPECT_EQ(skin.page()->nodes().size(), 1u);
}

TEST_F(AcademyTreeTest, ANodeOpensItsPopUpWhoseResearchButtonOpensThePanelOnlyWithANextLevel) {
    auto panel = tree(1);
    auto& page = *panel->treeView()->page();
    // Gives null both when no pop-up is open and when the open one holds something else, so one
    // check covers the two.
    const auto popup = [] {
        auto open = game::Suspend::getSuspendById("AcdemyDeatialSuspend");
        return open ? std::dynamic_pointer_cast<game::AcdemyDeatialSuspend>(open->itemRender()) : nullptr;
    };
    struct Case {
        const char* name;
        uint32_t level;
        bool locked;
        uint32_t showrate;
        bool boxes, dev, opens;
    };
    // Research 102 has its maximum at level 3. The rate decides whether the boxes appear, the
    // level whether the research button does, and a lock removes neither.
    for (const Case& c :
         {Case{"below the maximum, locked: both boxes and both buttons", 0, true, 1, true, true, true},
          Case{"below the maximum: the research opens its panel", 2, false, 1, true, true, true},
          Case{"below the maximum without a rate: no boxes", 1, false, 0, false, true, true},
          Case{"at the maximum: the all-reached box and the information button", 3, false, 1, false, false,
               false},
          Case{"at the maximum without a rate: the all-reached words alone", 3, false, 0, false, false,
               false}}) {
        SCOPED_TRACE(c.name);
        // The stored row itself is changed, so the pop-up opened below reads this case's rate from
        // the table.
        const_cast<game::TechTreeCommCfgVo&>(*store->techTreeComm.get(102)).showrate = c.showrate;
        game::TechInfoData::getInstance().dataDispose();
        // Level 0 is expressed by having no record at all, and a locked node by leaving out the
        // record for 101.
        if (c.level) researched(102, c.level);
        if (!c.locked) researched(101, 1);
        // The nodes must take over the new records before the pop-up opens, since its level and
        // lock are compared with this case.
        page.updateAll();
        auto& target = const_cast<game::AcdemyDeatilItem&>(node(page, 102));
        page.openNode(target);
        auto render = popup();
        ASSERT_TRUE(render);
        EXPECT_EQ(render->techId(), 102u);
        EXPECT_EQ(render->ribbon()->text(), "tech.techOne");
        EXPECT_EQ(render->node()->guy(), c.locked);
        EXPECT_EQ(render->node()->level(), c.level);
        EXPECT_EQ(render->description()->text(), "About 4");
        EXPECT_EQ(bool(render->totalText()), c.boxes);
        const std::string total = "tech.totalAdd" + game::AcademyLogic::getAddRata(102, c.level);
        if (c.boxes) {
            EXPECT_EQ(render->totalText()->text(), total);
            ASSERT_TRUE(render->nextText());
            // The second box looks one level ahead: at level 2 it shows the rate of level 3.
            EXPECT_EQ(render->nextText()->text(),
                      "tech.nextLev" + game::AcademyLogic::getAddRata(102, c.level + 1, true));
        } else if (c.level >= 3) {
            // At the maximum the same text holds the all-reached words, followed by the total on a
            // new line when there is a rate.
            ASSERT_TRUE(render->nextText());
            EXPECT_EQ(render->nextText()->text(), c.showrate ? "tech.allHave\n" + total : "tech.allHave");
        } else {
            EXPECT_FALSE(render->nextText());
        }
        EXPECT_EQ(bool(render->devBtn()), c.dev);
        EXPECT_TRUE(render->infoBtn());
        if (c.dev) {
            tap(render->devBtn());
            auto research = openPanel<game::AcademyUplevMeditor>();
            ASSERT_EQ(bool(research), c.opens);
            EXPECT_EQ(research->techId(), 102u);
            // The panel opens for the level to be researched next, not the one already reached:
            // from level 2 it shows 3.
            EXPECT_EQ(research->level(), c.level + 1);
            EXPECT_FALSE(game::Suspend::hasOne()) << "the pop-over closes either way";
        }
        game::Suspend::closeAll();
        engine::PanelManager::instance().removeAllPanel();
    }
    // A level without a row behind it opens nothing, and the pop-over still closes.
    tech(103, 1, 2, 3, 0).maxlevel = 5;
    // Level 3 lies below the maximum of 5, so the research button is offered although level 4
    // cannot be opened.
    researched(103, 3);
    // A new tree is built because 103 was added to the tables after the first one.
    auto& later = *tree(1)->treeView()->page();
    later.openNode(const_cast<game::AcdemyDeatilItem&>(node(later, 103)));
    auto render = popup();
    ASSERT_TRUE(render && render->devBtn());
    tap(render->devBtn());
    EXPECT_FALSE(openPanel<game::AcademyUplevMeditor>());
    EXPECT_FALSE(game::Suspend::hasOne());
}

TEST_F(AcademyTreeTest, TutorialStepsPointAtTheFirstNodeAndThenAtTheResearchButton) {
    auto panel = tree(1);
    auto& page = *panel->treeView()->page();
    auto& noob = game::NoobManager::getInstance();
    EXPECT_EQ(page.noobId(), "step_204");
    EXPECT_TRUE(page.isPanel());
    EXPECT_TRUE(noob.has(&page));
    ASSERT_TRUE(page.startStep(""));
    // The page is held still while the step points at the first node; opening that node must let
    // it scroll again.
    EXPECT_EQ(page.verticalScrollPolicy(), rt::ScrollPolicy::OFF);
    page.openNode(const_cast<game::AcdemyDeatilItem&>(node(page, 101)));
    EXPECT_NE(page.verticalScrollPolicy(), rt::ScrollPolicy::OFF);
    auto open = game::Suspend::getSuspendById("AcdemyDeatialSuspend");
    ASSERT_TRUE(open);
    auto render = std::dynamic_pointer_cast<game::AcdemyDeatialSuspend>(open->itemRender());
    ASSERT_TRUE(render);
    EXPECT_EQ(render->noobId(), "step_205");
    // The pop-up registers itself when it opens, which lets the next step find its research
    // button.
    EXPECT_TRUE(noob.has(render.get()));
    // The information button opens the detail dialog of the research at its level.
    tap(render->infoBtn());
    const auto& dialogs = engine::JAlert::openAlerts();
    ASSERT_EQ(dialogs.size(), 1u);
    auto info = std::dynamic_pointer_cast<game::DeatilSuspender>(dialogs.back()->itemRender());
    ASSERT_TRUE(info);
    // Only the detail dialog is closed here. The pop-up under it is still needed for its own step.
    engine::JAlert::closeAll();
    ASSERT_TRUE(render->startStep(""));
    tap(render->devBtn());
    EXPECT_TRUE(openPanel<game::AcademyUplevMeditor>());
    // The local pointer keeps the object alive after the pop-over has closed, so its address can
    // still be asked for.
    EXPECT_FALSE(noob.has(render.get())) << "disposed with the pop-over";
    engine::PanelManager::instance().removeAllPanel();
    EXPECT_FALSE(tree(2)->treeView()->page()->startStep("")) << "an empty tree has no node to point at";
}

// The tutorial's step on the first node, presented by the engine: over an open tree the node is
// highlighted; over the cover of a closed category no node takes a tap, so the tutorial lets go of
// the player (no highlight, the HUD's controls back) and says what opens the category.
TEST_F(AcademyTreeTest, TheFirstNodeStepLetsGoWithTheOpeningConditionUnderAClosedCategorysCover) {
    testsupport::TouchDriver driver(engine::StageConstants::stageWidth, engine::StageConstants::stageHeight);
    auto layer = std::make_shared<rt::Sprite>();
    // The layer is on the stage before initLay() hands it to the tutorial, which shows its
    // highlight there.
    driver.stage()->addChild(layer);
    game::NoobView::initLay(layer);
    struct Case {
        const char* name;
        uint32_t category;
        bool closed;
        bool highlighted;
        std::vector<std::string> hints;
    };
    for (const Case& c : {Case{"an open category", 1, false, true, {}},
                          Case{"a closed category under its cover", 3, true, false, {"needs Name1 9"}}}) {
        SCOPED_TRACE(c.name);
        // The hint list is shared, so it is emptied to leave only the hints of this pass for the
        // comparison.
        game::HintView::saveArray().clear();
        auto panel = tree(c.category, c.closed);
        // Index 0 puts the tree beneath the tutorial's layer.
        driver.stage()->addChildAt(panel->treeView()->show(), 0);
        // Both values are set on each pass, because showing the step may end the tutorial and
        // change them.
        game::NoobData::index = 204;
        game::NoobData::isInNoob = true;
        game::NoobManager::getInstance().showStep();
        const auto& view = game::NoobView::current();
        // There may be no view at all when nothing is highlighted, so a null view counts as no
        // highlight.
        EXPECT_EQ(view && view->highlightShown(), c.highlighted);
        EXPECT_EQ(game::NoobData::isInNoob, c.highlighted);
        EXPECT_EQ(game::NoobData::index, c.highlighted ? 204u : game::NoobData::OVER)
            << "resting until the next login";
        EXPECT_FALSE(game::NoobView::maskShown());
        std::vector<std::string> hints;
        for (const auto& request : game::HintView::saveArray()) hints.push_back(request.words);
        EXPECT_EQ(hints, c.hints);
        game::NoobView::hideAll();
        // The tree stays alive in the test's list, so it has to leave the stage by hand before the
        // next one is added.
        panel->treeView()->show()->removeFromParent();
    }
    game::HintView::saveArray().clear();
    game::NoobView::resetForTests();
    // The layer is local to this test, so the tutorial must not keep it for the tests that follow.
    game::NoobView::initLay(nullptr);
}

// The road a player's finger takes, pressing the controls by the names the
// desktop's control input uses: the academy's category row, a node of the
// tree, the pop-up's research button, and the panel's study button.
TEST_F(AcademyTreeTest, AFingerGoesFromTheCategoryRowToAStudy) {
    testsupport::TouchDriver driver(engine::StageConstants::stageWidth, engine::StageConstants::stageHeight);
    driver.stage()->addChild(windows);
    // Alerts are added after the windows and so lie over them, which lets a finger reach a pop-up
    // in front of its panel.
    driver.stage()->addChild(alerts);
    // Returns a result that carries a message, so a failed step says whether the control was
    // missing or could not be reached.
    const auto press = [&](const std::string& name) -> ::testing::AssertionResult {
        // The finger is made anew for each press, as every step changes what is on the stage.
        rt::Finger finger(*driver.stage());
        auto target = finger.locate(name);
        if (!target) return ::testing::AssertionFailure() << "nothing is named " << name;
        // A control that is found may still refuse a tap; checking first reports the reason
        // instead of tapping in vain.
        if (!target->reachable()) return ::testing::AssertionFailure() << name << ": " << target->refusal;
        driver.tap(target->centre.x, target->centre.y);
        driver.frame();
        frame();
        return ::testing::AssertionSuccess();
    };
    // Research 102 needs 101, so without this record its node would be locked and the road could
    // not end in a study.
    researched(101, 1);
    game::CityLogic::showBuildUi(3, 3);
    frame();
    driver.frame();
    ASSERT_TRUE(press("academyCategory1"));
    ASSERT_TRUE(openPanel<game::AcdemyDeatilMediator>()) << "the category's tree";
    ASSERT_TRUE(press("researchNode102"));
    ASSERT_TRUE(game::Suspend::getSuspendById("AcdemyDeatialSuspend")) << "the node's pop-up";
    ASSERT_TRUE(press("researchDevButton"));
    EXPECT_FALSE(game::Suspend::hasOne());
    auto research = openPanel<game::AcademyUplevMeditor>();
    ASSERT_TRUE(research);
    EXPECT_EQ(research->techId(), 102u);
    // The server is set up only now, just before the press that sends the study request.
    nettest::LoopbackGameConnection server;
    ASSERT_TRUE(press("buildingRightButton"));
    const auto frames = server.frames(1);
    ASSERT_EQ(frames.size(), 1u);
    // After the first two bytes come the message number, 0x13E6 or 5094, and then 1 and 102 as
    // four-byte little-endian numbers; 102 is the research that was pressed.
    EXPECT_EQ(std::vector<uint8_t>(frames[0].begin() + 2, frames[0].begin() + 12),
              (std::vector<uint8_t>{0xE6, 0x13, 1, 0, 0, 0, 102, 0, 0, 0}));
    EXPECT_FALSE(openPanel<game::AcdemyDeatilMediator>()) << "a study closes every panel";
    // Both layers belong to the fixture, while the stage belongs to the local driver, so they are
    // taken off before the driver goes.
    windows->removeFromParent();
    alerts->removeFromParent();
}

}  // namespace
