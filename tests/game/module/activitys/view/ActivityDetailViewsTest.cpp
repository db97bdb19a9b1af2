// The activity window's parts over the sample UI pack: where the stage bar's
// marks stand and how far its fill runs, the points a task earns, a stage's
// rewards with their reached marks and gold value, and the rank bands'
// titles, award rows and winners' rows.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "game/common/MiniItems.h"
#include "game/configs/database/vo/Activity_taskVo.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/configs/database/vo/PrizeVo.h"
#include "game/data/StoreTestSupport.h"
#include "game/data/datas/ActivityData.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/vo/GoodsVo.h"
#include "game/data/vo/ItemVo.h"
#include "game/data/vo/activity/ActivityRankReceiveVo.h"
#include "game/data/vo/activity/ActivityRankVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IMiniItems.h"
#include "game/module/activitys/view/ActivityDefailListItem.h"
#include "game/module/activitys/view/ActivityDefailListPage.h"
#include "game/module/activitys/view/ActivityHistoryDefailView.h"
#include "game/module/activitys/view/ActivityPointItem.h"
#include "game/module/activitys/view/ActivityRanKListItem.h"
#include "game/module/activitys/view/ActivityRanKListItemPage.h"
#include "game/module/activitys/view/ActivityRowParts.h"
#include "game/module/activitys/view/ActivityStageBar.h"
#include "game/module/activitys/view/ActivutyRankItem.h"
#include "game/module/activitys/view/FirstActivityAwardPage.h"
#include "game/module/activitys/view/HistoryListItem.h"
#include "game/module/support/PanelStage.h"
#include "runtime/controls/ScrollContainer.h"

namespace {

using game::ActivityStageBar;
using Stages = std::array<uint32_t, 5>;

// The three items stand for three ways to be valued and named: the gem has a shop price, the gold
// counts by its data value, and the scroll has neither but carries its data1 in its name.
constexpr uint32_t GEM = 200001, SCROLL = 200002, GOLD = 300006;
// The value has a high word of 1 and a low word of 50. Cut to 32 bits it would be 50, below the
// stages of 100 points it is compared with.
constexpr uint64_t ABOVE_32_BITS = (uint64_t{1} << 32) + 50;

// The spaces inside the tags matter, as the views join these texts directly to numbers: "worth "
// and 800 make "worth 800".
constexpr const char* LANGUAGE = R"(<language><activity>
  <activityPointItem><des2> pts</des2></activityPointItem>
  <activityDefailListPage><des4>worth </des4><des5>stage </des5></activityDefailListPage>
  <activutyRankItem><des3>band </des3><des4>!</des4></activutyRankItem>
  <activityRanKListItemPage><des1>rank rewards</des1><des3>ranks </des3><des4> win</des4></activityRanKListItemPage>
</activity></language>)";

class ActivityDetailViewsTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The skip returns from SetUp at once, so no items or prizes are added and the test body
        // does not run. TearDown still does, and closes a stage that was not opened.
        if (!stage.open()) GTEST_SKIP() << "no sample app folder";
        store->item.add(GEM, item(GEM, "gem", 0));
        // The sub type 2 makes the scroll's name take the award's data1; the gem and the gold have
        // 0 and keep their plain names.
        store->item.add(SCROLL, item(SCROLL, "scroll", 2));
        store->item.add(GOLD, item(GOLD, "gold", 0));
        // 10001 and 10002 form one group of rank bands by their ten-thousands. The stage prize
        // 20001 is in another group, so it does not count as a band.
        prize(10001, 1, 1, {{GEM, 0, 5}});
        prize(10002, 4, 10, {{SCROLL, 3, 2}, {GEM, 0, 1}});
        prize(20001, 0, 0, {{GEM, 0, 5}, {GOLD, 700, 1}, {SCROLL, 3, 1}});
    }
    void TearDown() override {
        stage.close();
        StoreTest::TearDown();
    }
    std::string languageXml() const override { return LANGUAGE; }
    std::string namesXml() const override { return "<names><gem>Gem</gem><scroll>Scroll</scroll></names>"; }

    static game::ItemCfgVo item(uint32_t id, const std::string& name, uint32_t subType) {
        game::ItemCfgVo row = itemRow(id);
        row.name = name;
        row.subType = subType;
        return row;
    }
    struct Slot {
        uint32_t type;
        int32_t data1, amount;
    };
    // At most three slots may be given, since the tables below have three entries and the loop
    // runs over all the slots.
    void prize(int32_t id, int32_t startLev, int32_t endLev, const std::vector<Slot>& slots) {
        game::PrizeVo row;
        row.id = id;
        row.startLev = startLev;
        row.endLev = endLev;
        int32_t* types[] = {&row.awarditem1, &row.awarditem2, &row.awarditem3};
        int32_t* data1[] = {&row.awarditem1data1, &row.awarditem2data1, &row.awarditem3data1};
        int32_t* amounts[] = {&row.awarditem1amount, &row.awarditem2amount, &row.awarditem3amount};
        for (size_t i = 0; i < slots.size(); ++i) {
            *types[i] = int32_t(slots[i].type);
            *data1[i] = slots[i].data1;
            *amounts[i] = slots[i].amount;
        }
        store->prize.add(id, row);
    }
    static void detail(uint64_t reached) {
        auto vo = std::make_shared<game::ActivityInfoReceiveVo>();
        vo->nActivityType = 1003;
        // UInt64 takes the low word first: 2^32 + 50 is split into 50 and 1.
        vo->i64ReachPower = game::UInt64(uint32_t(reached), uint32_t(reached >> 32));
        game::ActivityData::getInstance().addActivityDefail(vo);
    }

    featuretest::PanelStage stage;
};

// A plain TEST without the fixture: the layout is pure arithmetic, so this runs even where the
// sample folder is absent and the other tests are skipped.
TEST(ActivityStageBarLayout, MarksStandByTheStagesShownAndTheFillRunsStageByStage) {
    // A bar from 40, 600 wide, marks 4 wide: a mark's right edge ends its stage's share.
    constexpr double X = 40, W = 600, MARK = 4;
    const Stages three{100, 300, 600, 0, 0};
    // Each stage gets an equal share of the width, and its mark stands 30 before the share's end.
    // With three stages that is 40 + 200 - 30 = 210, then 410, and 610 for the last.
    const double mark1 = X + W / 3 - 30, mark2 = X + 2 * W / 3 - 30, end = X + W - 30;
    struct Case {
        const char* name;
        Stages points;
        uint64_t reached;
        double fill;
    };
    // Fills are shares of the width. Stage 1 gives (210 + 4 - 40) / 600 = 0.29, and half way to
    // stage 2 adds 100, giving 274 / 600. In the fifth of five stages the fill goes from 454
    // towards the full 600, so half of it is 527 / 600. A single stage is measured to the end mark
    // instead: 574 / 2 / 600.
    const Case cases[] = {
        {"no points", three, 0, 0},
        {"exactly the first stage: up to mark 1's right edge", three, 100, (mark1 + MARK - X) / W},
        {"half way between stages 1 and 2", three, 200, (mark1 + MARK + (mark2 - mark1) / 2 - X) / W},
        {"past the last stage: the whole bar", three, 700, 1},
        {"points beyond 32 bits: the whole bar", three, ABOVE_32_BITS, 1},
        {"one stage: its share runs to the bar's end mark", {100, 0, 0, 0, 0}, 50, (end + MARK - X) / 2 / W},
        {"five stages, inside the fifth",
         {10, 20, 30, 40, 50},
         45,
         (X + 4 * W / 5 - 30 + MARK + (W - (4 * W / 5 - 30 + MARK)) / 2 - X) / W},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto at = ActivityStageBar::layout(c.points, c.reached, X, W, MARK);
        EXPECT_NEAR(at.fill, c.fill, 1e-9);
    }
    // Marks without a stage of their own stand at the end mark, so the third and the fourth are
    // both 610 although three stages are shown.
    const auto at = ActivityStageBar::layout(three, 0, X, W, MARK);
    EXPECT_EQ(at.shown, 3u);
    EXPECT_EQ(at.marks, (std::array<double, 4>{mark1, mark2, end, end}));
}

TEST_F(ActivityDetailViewsTest, StageLabelsShowOnlyStagesWithPointsAtASizeByTheirLength) {
    ActivityStageBar bar(700);
    // The second round shows the same points on a bar already in use, so labels hidden or resized
    // by the first call must come out the same again.
    for (int round = 0; round < 2; ++round) {
        bar.show({1000000, 100000, 0, 0, 0}, 10);
        EXPECT_TRUE(bar.labels()[0]->visible());
        EXPECT_TRUE(bar.labels()[1]->visible());
        EXPECT_FALSE(bar.labels()[2]->visible());
        // The size goes by the number of digits: the seven of 1000000 get 14, the six of 100000
        // get 16.
        EXPECT_EQ(bar.labelTexts()[0]->fontSize(), 14);
        EXPECT_EQ(bar.labelTexts()[1]->fontSize(), 16);
    }
    // The fill is drawn across its share of the bar's width.
    bar.show({100, 300, 600, 0, 0}, 700);
    // 700 is past the last stage of 600, so the fill takes the whole bar. The call with 0 after it
    // checks that a full bar also shrinks back.
    EXPECT_NEAR(bar.fillWidth(), bar.barW(), 1e-6);
    bar.show({100, 300, 600, 0, 0}, 0);
    EXPECT_NEAR(bar.fillWidth(), 0, 1e-6);
}

// A task looks for its type among the slots and takes the rate at the same index. A rate of 0 and
// a type that is not listed both leave the points as they are.
TEST_F(ActivityDetailViewsTest, ATaskEarnsItsPointsTimesTheRateOfItsFirstSlot) {
    game::ActivityInfoReceiveVo rules;
    // Type 5 stands in slots 0 and 3 with rates 3 and 9. The first one counts, so 10 points become
    // 30 and not 90.
    rules.sTaskType = {5, 6, 7, 5, 0};
    rules.sPowerRate = {3, 0, 1, 9, 0};
    // One row object serves all cases, so each setdata has to replace the text of the one before.
    game::ActivityPointItem row(600);
    struct Case {
        int32_t type;
        const char* points;
    };
    for (const Case& c : {Case{5, "30 pts"}, Case{6, "10 pts"}, Case{7, "10 pts"}, Case{8, "10 pts"}}) {
        SCOPED_TRACE(c.type);
        game::Activity_taskVo task;
        task.type = c.type;
        task.normal_point = 10;
        row.setdata(task, rules);
        EXPECT_EQ(row.pointText()->text(), c.points);
    }
}

TEST_F(ActivityDetailViewsTest, AStagesRewardsShowTheirReachedMarkOnAllSixtyFourBitsAndAddUpTheirGold) {
    // Five gems of 20 gold each, and the gold item the shop does not sell, worth its data value.
    game::GoodsVo goods;
    goods.nItemType = GEM;
    goods.sBuyAmount = 1;
    goods.sShopType = 1001;
    goods.setPrice(20);
    // The index repeats the shop type, item type and amount of the fields above, and must agree
    // with them for the gem to be found under it.
    goods.index = game::GoodsVo::makeIndex(1001, GEM, 0, 0, 1);
    game::ShopInfoData::getInstance().addGoodsVo(goods);
    struct Case {
        const char* name;
        uint64_t reached;
        uint32_t stagePoints;
        const char* mark;
    };
    // A stage counts as reached when the points equal it, so 100 of 100 is marked and so is 0 of
    // 0. The third case would fail if the low word alone were compared, as 50 is below 100.
    const Case cases[] = {
        {"below the stage", 99, 100, "img_No"},
        {"at the stage", 100, 100, "img_Yes"},
        {"above 32 bits, whose low half is below the stage", ABOVE_32_BITS, 100, "img_Yes"},
        {"a stage of no points", 0, 0, "img_Yes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // updateData is not given the reached points, so the detail with them has to be stored
        // before the block is filled.
        detail(c.reached);
        auto block = engine::ViewBaseSkin::create<game::ActivityDefailListPage>(600.0, 0.0);
        // The stage is counted from 0 here and from 1 in its heading: 1 is shown as "stage 2".
        block->updateData(1, 20001, int(c.stagePoints));
        EXPECT_EQ(block->stageText()->text(), "stage 2");
        // Five gems at 20 make 100, the gold adds its data value 700, and the scroll, which the
        // shop does not sell, adds 0.
        EXPECT_EQ(block->totalText()->text(), "worth 800");
        const auto& rows = block->list()->items();
        ASSERT_EQ(rows.size(), 3u);
        std::vector<uint32_t> values;
        for (const auto& row : rows) {
            auto* reward = dynamic_cast<game::ActivityDefailListItem*>(row.get());
            ASSERT_TRUE(reward);
            EXPECT_EQ(reward->stateName(), c.mark);
            values.push_back(reward->moneyValue());
        }
        EXPECT_EQ(values, (std::vector<uint32_t>{100, 700, 0}));
        // The name "Scroll" is followed by the slot's data1 of 3 because of the item's sub type 2.
        EXPECT_EQ(dynamic_cast<game::ActivityDefailListItem*>(rows[2].get())->nameText()->text(), "Scroll3");
        block->dispose();
    }
    // A stage prize without its row keeps the heading and the bare total.
    auto bare = engine::ViewBaseSkin::create<game::ActivityDefailListPage>(600.0, 0.0);
    bare->updateData(0, 99999, 10);
    EXPECT_TRUE(bare->list()->items().empty());
    EXPECT_EQ(bare->totalText()->text(), "worth 0");
    bare->dispose();
}

TEST_F(ActivityDetailViewsTest, TwoFirstBandsOfDifferentWidthsBuiltOneAfterTheOtherEachKeepTheirOwnWidth) {
    // Hosts of two sizes, the wider first and then the narrower, then the wider again.
    const double widths[] = {800, 500, 700};
    std::vector<std::shared_ptr<game::FirstActivityAwardPage>> pages;
    // All pages are built before the first is checked, so a width kept in a place they share would
    // show up as the last one's 700 on the earlier pages.
    for (double width : widths) pages.push_back(std::make_shared<game::FirstActivityAwardPage>(width, 10001));
    for (size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(widths[i]);
        // The band is 30 narrower than its host: 800 gives 770, and the button is centred in those
        // 770, not in the 800.
        const double inner = widths[i] - 30;
        EXPECT_DOUBLE_EQ(pages[i]->band()->viewWidth(), inner);
        EXPECT_DOUBLE_EQ(pages[i]->button()->x(), (inner - game::FirstActivityAwardPage::BUTTON_WIDTH) / 2);
    }
    for (auto& page : pages) page->dispose();
}

TEST_F(ActivityDetailViewsTest, ARankBandIsTitledByItsRanksAndListsItsAwardsWithoutTheX) {
    struct Case {
        uint32_t prize;
        const char* title;
        std::vector<std::string> names, amounts;
    };
    // A band of one rank is titled with a single number and a wider one with both ends. For an id
    // without a row the general heading stands in and the list stays empty.
    const Case cases[] = {
        {10001, "ranks 1 win", {"Gem"}, {"5"}},
        {10002, "ranks 4-10 win", {"Scroll3", "Gem"}, {"2", "1"}},
        {99999, "rank rewards", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prize);
        auto band = engine::ViewBaseSkin::create<game::ActivityRanKListItemPage>(600.0, 0.0);
        band->update(c.prize);
        EXPECT_EQ(band->bandText()->text(), c.title);
        std::vector<std::string> names, amounts;
        for (const auto& row : band->list()->items()) {
            auto* award = dynamic_cast<game::ActivityRanKListItem*>(row.get());
            ASSERT_TRUE(award);
            names.push_back(award->nameText()->text());
            amounts.push_back(award->amountText()->text());
        }
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(amounts, c.amounts);
        band->dispose();
    }
}

TEST_F(ActivityDetailViewsTest, TheSecondBandFormNamesTheBandByItsPlaceAndItsAwardsByTheShopsGoods) {
    game::GoodsVo goods;
    goods.nItemType = GEM;
    goods.sBuyAmount = 1;
    // No price is set, since this form takes just the name from the shop's goods.
    goods.sShopType = 1001;
    goods.index = game::GoodsVo::makeIndex(1001, GEM, 0, 0, 1);
    game::ShopInfoData::getInstance().addGoodsVo(goods);
    game::ActivutyRankItem band(600);
    // Without an activity on view there is no band to place.
    band.setdata(10002);
    // setdata ran before any detail was stored. It has to return without rows and leave the band
    // usable for the second call.
    EXPECT_TRUE(band.rows().empty());
    detail(0);
    auto onView = game::ActivityData::getInstance().getActivityDefail();
    // The pointer leads to the stored detail, so setting the first prize here is what the next
    // setdata sees. In that group 10001 starts at rank 1 and 10002 at rank 4, which makes 10002
    // the second band.
    onView->idPrizeBegin = 10001;
    band.setdata(10002);
    EXPECT_EQ(band.bandText()->text(), "band 2!");
    ASSERT_EQ(band.rows().size(), 2u);
    // The shop sells the gem, not the scroll: the scroll's row has no name.
    EXPECT_EQ(band.rows()[0]->nameText()->text(), "");
    EXPECT_EQ(band.rows()[1]->nameText()->text(), "Gem");
    band.dispose();
}

TEST_F(ActivityDetailViewsTest, TheFirstThreeWinnersHaveAMedalAndAHighlightTheFourthNeither) {
    auto run = std::make_shared<game::ActivityRankReceiveVo>();
    // The begin time is the key of the run: the rows below are given 900 and a rank, and find
    // their line through these two.
    run->nBeginTime = 900;
    for (uint32_t rank : {1u, 2u, 3u, 4u}) {
        auto line = std::make_shared<game::ActivityRankVo>();
        line->nRank = rank;
        line->nServerGroup = 5;
        line->szName = "P" + std::to_string(rank);
        // Only the second winner has initials, so the names are checked with and without the extra
        // brackets.
        line->szInitails = rank == 2 ? "AB" : "";
        run->vos.push_back(line);
    }
    game::ActivityData::getInstance().addActivityRankdate(run);
    struct Case {
        uint32_t rank;
        bool medal;
        const char* name;
    };
    // Every name starts where the first's does, with or without a medal before it.
    std::optional<double> firstNameX;
    for (const Case& c : {Case{1, true, "[#5]P1"}, Case{2, true, "[#5][AB]P2"}, Case{3, true, "[#5]P3"},
                          Case{4, false, "[#5]P4"}}) {
        SCOPED_TRACE(c.rank);
        game::HistoryListItem row(900, c.rank, 600);
        // The first row sets the reference and the others are measured against it. The fourth,
        // which has no medal, must not move its name to the left.
        if (!firstNameX) firstNameX = row.nameText()->x();
        EXPECT_EQ(row.nameText()->x(), *firstNameX);
        EXPECT_EQ(bool(row.medal()), c.medal);
        EXPECT_EQ(row.highlighted(), c.medal);
        // The rank keeps the row's normal colour.
        EXPECT_EQ(row.rankText()->color(), game::ActivityRowParts::DARK_BROWN);
        EXPECT_EQ(row.nameText()->text(), c.name);
    }
}

// The dialog of the first-ranked winner of the run that began at `begin`, stored under that name.
std::shared_ptr<game::ActivityHistoryDefailView> winnersDialog(uint32_t begin, const std::string& name) {
    // The run has to be stored before the dialog opens, because the dialog is handed just the
    // begin time and the rank and looks up the winner itself.
    auto run = std::make_shared<game::ActivityRankReceiveVo>();
    run->nBeginTime = begin;
    auto line = std::make_shared<game::ActivityRankVo>();
    line->nRank = 1;
    line->szName = name;
    run->vos.push_back(line);
    game::ActivityData::getInstance().addActivityRankdate(run);
    auto alert = engine::JAlert::showRender<game::ActivityHistoryDefailView>(
        engine::RenderParams{{"title", std::string("winner")}, {"id", double(begin)}, {"rank", 1.0}});
    // Null when no alert was shown or its content is of another type, so callers check the result
    // before using it.
    return alert ? std::dynamic_pointer_cast<game::ActivityHistoryDefailView>(alert->itemRender()) : nullptr;
}

// Each prize row of a past winner, wherever its window has scrolled: the part
// of it that is drawn, in the frame's coordinates.
TEST_F(ActivityDetailViewsTest, AWinnersTwelvePrizesStayInsideTheirFrameAndTheLastScrollsIntoIt) {
    constexpr uint32_t BEGIN = 900, PRIZES = 12;
    auto view = winnersDialog(BEGIN, "Ann");
    ASSERT_TRUE(view);
    game::MiniItemsReceiveVo prize;
    // The action decides whether the dialog takes the items at all; with another one the list
    // would stay empty.
    prize.sAction = game::MiniItemsActionType::ACTION_TOP_LIST_PRIZE;
    for (uint32_t i = 0; i < PRIZES; ++i) {
        game::ItemVo item;
        item.itemType = GEM;
        item.amount = i + 1;
        prize.items.push_back(item);
    }
    // The prize goes through the manager to whoever listens for small items, so the test also
    // needs the open dialog to be registered there.
    game::InterFaceManager::getInstance().update(&game::IMiniItems::updateMiniItems, prize);
    ASSERT_EQ(view->itemNames().size(), PRIZES);
    const auto& frame = view->itemFrame();
    ASSERT_TRUE(frame);
    // The window the name is drawn through: its scroll container's, in the frame's coordinates.
    auto drawn = [&frame](const engine::JTextField& name) {
        // Starts with the name's full box and cuts it at each scroll window between the name and
        // the frame. A name from 190 to 210 in a window that ends at 200 leaves 190 to 200, a
        // height of 10.
        rt::Rectangle box = name.getBounds(frame.get());
        for (const rt::DisplayObject* at = name.parent(); at && at != frame.get(); at = at->parent())
            if (auto* window = dynamic_cast<const rt::ScrollContainer*>(at)) {
                const rt::Rectangle clip = window->getBounds(frame.get());
                const double top = std::max(box.y, clip.y);
                const double bottom = std::min(box.y + box.height, clip.y + clip.height);
                box.y = top;
                // For a name wholly outside the window the bottom lies above the top; the clamp
                // turns that negative height into 0, which stands for not drawn.
                box.height = std::max(0.0, bottom - top);
            }
        return box;
    };
    auto expectInside = [&] {
        for (size_t i = 0; i < PRIZES; ++i) {
            const rt::Rectangle box = drawn(*view->itemNames()[i]);
            // Rows scrolled out of sight may lie beyond the frame, so the limits apply to what is
            // drawn.
            if (box.height <= 0) continue;
            EXPECT_GE(box.y, 0) << i;
            EXPECT_LE(box.y + box.height, game::ActivityHistoryDefailView::ITEMS_HEIGHT) << i;
        }
    };
    // Checked three times: as the dialog stands right after the message, after the rows are laid
    // out, and after scrolling to the end.
    expectInside();
    rt::ScrollContainer* rows = nullptr;
    // Climbs from the last name towards the frame and stops at the innermost scroll window, so a
    // container outside the frame is not taken for the rows' own.
    for (rt::DisplayObject* at = view->itemNames().back()->parent(); at && at != frame.get() && !rows;
         at = at->parent())
        rows = dynamic_cast<rt::ScrollContainer*>(at);
    ASSERT_TRUE(rows) << "the rows scroll in a window of their own";
    // Brings the container's layout up to date before its largest scroll position is read, so that
    // position counts all twelve rows.
    rows->validate();
    expectInside();
    rows->setVerticalScrollPosition(rows->maxVerticalScrollPosition());
    const rt::Rectangle last = drawn(*view->itemNames().back());
    // Equal heights mean that no window cut anything off the last name; a partly hidden row would
    // come out smaller.
    EXPECT_EQ(last.height, view->itemNames().back()->height()) << "the last prize shows whole";
    expectInside();
    // Closes the dialog, so it does not stay open to hear the messages of a later test.
    engine::JAlert::closeAll();
}

// The small-item message also carries a mail's items, a signature, a report's answer and the first
// king: while a past winner's dialog waits for the prize, none of them is listed as that prize.
TEST_F(ActivityDetailViewsTest, AWinnersDialogListsOnlyARankingsPrizeOfTheSmallItemMessages) {
    constexpr uint32_t BEGIN = 900;
    auto view = winnersDialog(BEGIN, "");
    ASSERT_TRUE(view);
    using A = game::MiniItemsActionType;
    struct Case {
        uint32_t action;
        const char* content;
        size_t rows;
    };
    // The mail's content has the same form as a prize and unpacks into an item, so the action
    // alone can keep it out. The real prize comes last, as its rows would spoil the zero counts of
    // the cases before it.
    const Case cases[] = {
        {A::ACTION_MAIL_ITEM, "200001_0_0_5", 0},
        {A::ACTION_REPORT_WRITE, "", 0},
        {A::ACTION_SIGNATURE_SET, "Hold the gate", 0},
        {A::ACTION_FIRST_KING, "Orin", 0},
        {A::ACTION_TOP_LIST_PRIZE, "200001_0_0_5&200002_3_0_1", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        game::MiniItemsReceiveVo vo;
        vo.sAction = c.action;
        vo.szContent = c.content;
        // Run for all the actions, plain text included, so the dialog gets each message in the
        // state it has after unpacking.
        vo.stringToItems();
        game::InterFaceManager::getInstance().update(&game::IMiniItems::updateMiniItems, vo);
        EXPECT_EQ(view->itemNames().size(), c.rows);
    }
    engine::JAlert::closeAll();
}

}  // namespace
