// The item-use panel: the rows of a speed-up (the free finish of a building
// job, offers, held stacks), what each click sends, the gold check and the
// buy question, the panel following its job and closing, item mode with the
// default use and a caller's function, the header lines, and the openers.

#include <gtest/gtest.h>

#include <functional>

#include "UseItemPanelFixture.h"
#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/configs/database/vo/VipCfgVo.h"
#include "game/customUI/mediator/BuildingPanelOpeners.h"
#include "game/customUI/others/MoneyText.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/text/TimeUtils.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/EventType.h"
#include "game/module/city/panel/PanelFinger.h"
#include "game/module/noob/data/NoobData.h"

namespace {

using game::UseItemMediator;
using game::UseItemRender;

// Reads four bytes, low byte first: 07 00 00 00 gives 7. The casts keep a top byte of 128 or more
// from being shifted into the sign bit of an int. The caller makes sure that at + 3 lies inside
// the frame.
uint32_t wordAt(const std::vector<uint8_t>& frame, size_t at) {
    return uint32_t(frame[at]) | uint32_t(frame[at + 1]) << 8 | uint32_t(frame[at + 2]) << 16 |
           uint32_t(frame[at + 3]) << 24;
}

// The goods made in SetUp fix the row numbers used below. For a building job the free finish is
// row 0, the offers at 10 and 900 gold are rows 1 and 2, and the held stack 77 is row 3; without
// the free row they all move up by one. Tests that change data call queueUpdate to make the open
// panel read it again.
class UseItemPanelTest : public useitem::UseItemPanelFixture {
protected:
    void SetUp() override {
        UseItemPanelFixture::SetUp();
        if (IsSkipped()) return;
        // The player holds 500 gold, so this offer can be paid for and the next one, at 900,
        // cannot.
        offer(400001, 5, 10);
        offer(400002, 480, 900);
        // No offer sells 400003, so the stack gets a row of its own; a stack matching a single
        // offer would not.
        stack(77, 400003, 15, 2);
    }
    // Stands in for the server's reply: the panel rebuilds its rows, restarts its bar or closes
    // when this event arrives.
    static void queueUpdate() {
        engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::MAIN_TIME_QUEUE_UPDATE);
    }
};

TEST_F(UseItemPanelTest, ABuildingJobListsTheFreeFinishFirstThenOffersAndHeldStacks) {
    // The job takes 1000 seconds in all and has 600 left.
    auto panel = speedUp(job(1001, 1000, 600));
    ASSERT_TRUE(panel);
    const auto& skin = *panel->skinView();
    EXPECT_EQ(skin.titleText()->text(), "useItem.useItem");
    EXPECT_TRUE(skin.isHasFree());
    // The key tells the kinds of row apart: "-1" is the free finish, an offer has its shop index,
    // and a held stack has its id.
    EXPECT_EQ(skin.keys(),
              (std::vector<std::string>{"-1", "1001&400001&5&0&1", "1001&400002&480&0&1", "77"}));
    EXPECT_TRUE(skin.timeBar()->visible());
    EXPECT_EQ(skin.timeBar()->totalTime(), 1000u);

    auto free = row(*panel, 0);
    ASSERT_TRUE(free);
    EXPECT_EQ(free->kind(), UseItemRender::Kind::FREE);
    EXPECT_EQ(free->nameText()->text(), "useItem.freeAdd");
    EXPECT_FALSE(free->price()->visible());
    EXPECT_FALSE(free->useAllButton()->visible());
    auto bought = row(*panel, 1);
    EXPECT_EQ(bought->kind(), UseItemRender::Kind::OFFER);
    EXPECT_EQ(bought->nameText()->text(), "Speed 5s") << "its first datum: the seconds it removes";
    EXPECT_TRUE(bought->price()->visible());
    EXPECT_EQ(bought->price()->value(), 10u);
    EXPECT_EQ(bought->button()->text(), "buy\n  ");
    EXPECT_FALSE(bought->countText()->visible());
    auto held = row(*panel, 3);
    EXPECT_EQ(held->kind(), UseItemRender::Kind::BAG);
    EXPECT_EQ(held->button()->text(), "use");
    EXPECT_EQ(held->countText()->text(), "own 2");
    EXPECT_TRUE(held->useAllButton()->visible());
    EXPECT_FALSE(held->price()->visible());
}

TEST_F(UseItemPanelTest, OffersOfOneSpeedUpItemEachNameTheirOwnDuration) {
    // One speed-up item at several durations (seconds), offered and held.
    offer(400001, 3600, 80);
    // No offer has a data1 of 5400, so the stack keeps its own row. Rows are grouped by item: this
    // one stands at 3, before the offer of 400002, although that offer was made earlier.
    stack(78, 400001, 5400, 1);
    auto panel = speedUp(job(1001, 1000, 600));
    ASSERT_TRUE(panel);
    // Data1 is in seconds: 3600 is shown as 1h, and 5400 as 1h30m.
    const struct {
        int row;
        const char* name;
    } cases[] = {{1, "Speed 5s"}, {2, "Speed 1h"}, {3, "Speed 1h30m"}};
    for (const auto& c : cases) {
        auto shown = row(*panel, c.row);
        ASSERT_TRUE(shown) << c.row;
        EXPECT_EQ(shown->nameText()->text(), c.name) << c.row;
    }
}

// The free finish opens at 360 seconds left. With 480 left the wait is 120 seconds, shown as
// 00:02:00; with 600 left it is 240, shown as 00:04:00; with 300 left there is no wait line.
TEST_F(UseItemPanelTest, TheFreeRowOpensWithinTheFreeTimeAndStaysOpenThroughARefresh) {
    struct Case {
        const char* name;
        int64_t left;
        bool openAtOnce;
        std::string text;
    };
    for (const Case& c : {Case{"five minutes left", 300, true, "vip"},
                          Case{"eight minutes left", 480, false, "wait 00:02:00\nvip"},
                          Case{"ten minutes left", 600, false, "wait 00:04:00\nvip"}}) {
        SCOPED_TRACE(c.name);
        // Drops the job of the previous case, which had the same id arguments.
        game::TimeQueueData::getInstance().setTimeList({});
        auto panel = speedUp(job(1001, 1000, c.left));
        ASSERT_TRUE(panel);
        // Runs a frame without moving time on, so the row shows the full wait.
        frame(0);
        auto free = row(*panel, 0);
        EXPECT_EQ(free->button()->enabled(), c.openAtOnce);
        EXPECT_EQ(free->desText()->text(), c.text);
        if (!c.openAtOnce) {
            // After 240 seconds the eight-minute job has 240 left and the ten-minute job exactly
            // 360, so the second also checks that the limit itself counts as open.
            frame(240);
            EXPECT_TRUE(free->button()->enabled()) << "at six minutes left";
        }
        EXPECT_TRUE(panel->skinView()->list()->isFree());
        panel->skinView()->updateTimeQueue();
        // The row is fetched again because a refresh may have put another object in its place.
        EXPECT_TRUE(row(*panel, 0)->button()->enabled()) << "a refresh keeps it open";
        engine::PanelManager::instance().removeAllPanel();
    }
}

// Each case starts from the same four rows, makes one change to the goods, sends the update and
// compares keys and row contents. The keys alone would miss a new count or price, as these leave
// them as they were.
TEST_F(UseItemPanelTest, EveryReplyShowsTheGoodsAsTheyStandNow) {
    const std::vector<std::string> opened = {"-1", "1001&400001&5&0&1", "1001&400002&480&0&1", "77"};
    struct Case {
        const char* name;
        std::function<void()> change;
        std::vector<std::string> keys;
        std::function<void(const UseItemMediator&)> expect;
    };
    // In the fourth case stack 77 turns into item 400001 with data1 5, the same goods as the
    // single offer, so its own row goes and the offer's key remains.
    const Case cases[] = {
        {"a stack's count", [] { stack(77, 400003, 15, 5); }, opened,
         [](const UseItemMediator& p) {
             // A failed assertion here returns from the lambda alone, which still keeps the next
             // line from using a null row.
             ASSERT_TRUE(row(p, 3));
             EXPECT_EQ(row(p, 3)->countText()->text(), "own 5");
         }},
        {"an offer's price", [] { offer(400002, 480, 700); }, opened,
         [](const UseItemMediator& p) {
             ASSERT_TRUE(row(p, 2));
             EXPECT_EQ(row(p, 2)->price()->value(), 700u);
         }},
        {"a new stack",
         [] { stack(78, 400003, 30, 1); },
         {"-1", "1001&400001&5&0&1", "1001&400002&480&0&1", "77", "78"},
         [](const UseItemMediator&) {}},
        {"a stack now of an item offered singly",
         [] { stack(77, 400001, 5, 2); },
         {"-1", "1001&400001&5&0&1", "1001&400002&480&0&1"},
         [](const UseItemMediator&) {}},
        {"a stack used up",
         [] {
             // The id is all that removal needs to find the stack, so the other fields stay unset.
             game::ItemVo gone;
             gone.id = game::UInt64(77, 0);
             game::ItemInfoData::getInstance().removeItemVo(&gone);
         },
         {"-1", "1001&400001&5&0&1", "1001&400002&480&0&1"},
         [](const UseItemMediator&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::TimeQueueData::getInstance().setTimeList({});
        // The previous case altered the goods, so both stores are emptied and the goods of SetUp
        // made again.
        game::ItemInfoData::getInstance().dispose();
        game::ShopInfoData::getInstance().dispose();
        offer(400001, 5, 10);
        offer(400002, 480, 900);
        stack(77, 400003, 15, 2);
        auto panel = speedUp(job(1001, 1000, 600));
        ASSERT_TRUE(panel);
        // Confirms the starting list, so a difference after the update comes from the change and
        // not from the setup.
        ASSERT_EQ(panel->skinView()->keys(), opened);
        c.change();
        queueUpdate();
        EXPECT_EQ(panel->skinView()->keys(), c.keys);
        c.expect(*panel);
        engine::PanelManager::instance().removeAllPanel();
    }
}

TEST_F(UseItemPanelTest, OnlyABuildingJobHasTheFreeRow) {
    // With 300 seconds left a building job would have its free finish open, so the missing row is
    // due to the kind of job and not to the time.
    auto panel = speedUp(job(3001, 1000, 300, 2));
    ASSERT_TRUE(panel);
    frame();
    EXPECT_FALSE(panel->skinView()->isHasFree());
    EXPECT_EQ(panel->skinView()->keys().front(), "1001&400001&5&0&1");
    EXPECT_EQ(row(*panel, 0)->kind(), UseItemRender::Kind::OFFER);
}

TEST_F(UseItemPanelTest, EachRowSendsItsSpeedUpAndLocksTheRows) {
    nettest::LoopbackGameConnection server;
    auto work = job(1001, 1000, 300);
    auto panel = speedUp(work);
    ASSERT_TRUE(panel);
    // Lets the free row see that 300 seconds are left and enable its button before the tap.
    frame();
    tap(row(*panel, 0)->button());
    EXPECT_TRUE(engine::JAlert::openAlerts().empty()) << "a free finish checks no gold";
    EXPECT_TRUE(engine::ButtonCoolDownManager::getInstatnce().isCoolDown(game::CdFlag::TIME));
    EXPECT_FALSE(row(*panel, 1)->button()->enabled()) << "every row waits for the answer";
    // Ends the lock as an answer would. Without this the next row's button would still be disabled
    // and its tap would send nothing.
    engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(game::CdFlag::TIME);
    tap(row(*panel, 1)->button());  // bought and used by the server
    engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(game::CdFlag::TIME);
    tap(row(*panel, 3)->button());  // the held stack
    const auto frames = server.frames(3);
    ASSERT_EQ(frames.size(), 3u);
    // The free finish is kind 1 with no item. The offer and the held stack both go as kind 2 with
    // item type and data1, so the request does not tell bought from held.
    const std::vector<std::vector<uint32_t>> expected = {{1, 0, 0}, {2, 400001, 5}, {2, 400003, 15}};
    for (size_t i = 0; i < frames.size(); ++i) {
        // Bytes 2 and 3 hold the command number, low byte first: 218 and 19 give 218 + 19 * 256 =
        // 5082.
        EXPECT_EQ(frames[i][2] | frames[i][3] << 8, 5082);
        EXPECT_EQ(speedUpWords(frames[i]), expected[i]) << i;
    }
    EXPECT_TRUE(openPanel<UseItemMediator>()) << "a job's speed-up keeps the panel open";
}

TEST_F(UseItemPanelTest, AMarchSpeedUpClosesThePanelAtOnce) {
    // Sort 202 holds this item alone, and a march has no free finish, so the offer is row 0. Its
    // price of 10 is covered by the 500 gold held.
    itemRow(400010, 202);
    offer(400010, 5, 10);
    nettest::LoopbackGameConnection server;
    auto panel = speedUp(job(9001, 1000, 300, 5), 202);
    ASSERT_TRUE(panel);
    tap(row(*panel, 0)->button());
    EXPECT_EQ(server.frames(1).size(), 1u);
    // The panel is gone without any answer from the server, unlike a building job's, which stays
    // open.
    EXPECT_FALSE(openPanel<UseItemMediator>());
}

TEST_F(UseItemPanelTest, GoldShortOfThePriceWarnsAndTheBuyQuestionComesFirst) {
    nettest::LoopbackGameConnection server;
    auto panel = speedUp(job(1001, 1000, 600));
    ASSERT_TRUE(panel);
    // With the question off the tap goes straight to the gold check, so the warning is the first
    // dialog.
    tap(row(*panel, 2)->button());  // 900 gold, 500 held
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->content()->text(), "tempWord347");
    // Clears the warning so that the next dialog() finds the one raised by the following tap.
    engine::JAlert::closeAll();

    // Now the question stands before the gold check. NO ends the purchase with no further dialog;
    // YES goes on to the check, which fails as before because 900 is more than 500.
    setBuyRemind(true);
    tap(row(*panel, 2)->button());
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->content()->text(), "pay 900 for 1?");
    press(engine::JAlert::NO);
    EXPECT_TRUE(engine::JAlert::openAlerts().empty());
    tap(row(*panel, 2)->button());
    press(engine::JAlert::YES);
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->content()->text(), "tempWord347");
    EXPECT_TRUE(server.received().empty()) << "nothing is sent";
}

TEST_F(UseItemPanelTest, ThePanelClosesWhenItsJobIsGoneOrItsBarRunsOut) {
    auto work = job(1001, 1000, 600);
    auto panel = speedUp(work);
    ASSERT_TRUE(panel);
    // Changed on the job object itself, so the update below only announces it. The job had run
    // 1000 - 600 = 400 seconds, and 100 more make the 500 expected of the bar.
    work->speedUpTime = 100;
    queueUpdate();
    ASSERT_TRUE(openPanel<UseItemMediator>()) << "a changed job restarts the bar";
    EXPECT_NEAR(panel->skinView()->timeBar()->passTime(), 500, 1e-9);
    // The job leaves the queue here, but the panel closes when the update event tells it to look.
    game::TimeQueueData::getInstance().setTimeList({});
    queueUpdate();
    EXPECT_FALSE(openPanel<UseItemMediator>());

    auto ended = job(1002, 1000, 0);
    // Opening succeeds even with no time left; it is the frame after it that closes the panel.
    ASSERT_TRUE(speedUp(ended));
    frame();
    EXPECT_FALSE(openPanel<UseItemMediator>()) << "a job already at its end closes on the first frame";
}

TEST_F(UseItemPanelTest, ItemModeUsesHeldStacksBuysPacksOrHandsTheItemToTheCaller) {
    // A type 2 row shows data1 as a plain number after the name, "Wood1000", where the speed-up
    // rows show a duration. The change goes through the returned reference into the table.
    itemRow(30002, 101, 104).subType = 2;
    // A usenow of 2 marks an item that is bought but not used on the spot, which the custom
    // function later receives as noUse.
    itemRow(30009, 101, 104).usenow = 2;
    stack(88, 30002, 1000, 7);
    // Five to a pack: the size ends the key "1001&30009&0&0&5" and shows in the name as "Packs*5".
    offer(30009, 0, 20, 5);
    nettest::LoopbackGameConnection server;
    // Without a job id the panel is in item mode: sort 101 and effect type 104 select the rows,
    // and the time bar stays hidden.
    auto panel = open(engine::Mediator::create<UseItemMediator>(101, 104u));
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->skinView()->keys(), (std::vector<std::string>{"88", "1001&30009&0&0&5"}));
    EXPECT_FALSE(panel->skinView()->timeBar()->visible());
    auto wood = row(*panel, 0);
    EXPECT_EQ(wood->nameText()->text(), "Wood1000");
    tap(wood->useAllButton());
    auto packs = row(*panel, 1);
    EXPECT_EQ(packs->nameText()->text(), "Packs*5") << "buy only";
    EXPECT_TRUE(packs->price()->visible());
    // Using the wood locked the buttons of every row, so the lock has to end before the pack can
    // be tapped.
    engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(game::CdFlag::USE_QUICK);
    tap(packs->button());
    const auto sent = server.frames(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0][2] | sent[0][3] << 8, 5031);
    EXPECT_EQ(sent[0][4] | sent[0][5] << 8, 7);
    EXPECT_EQ(wordAt(sent[0], 24), 7u) << "all seven in one request";
    EXPECT_EQ(sent[1][2] | sent[1][3] << 8, 5029);
    EXPECT_EQ(sent[1][4] | sent[1][5] << 8, 5);

    std::vector<uint32_t> given;
    // Records what the panel hands over, with the flag turned into 1 or 0 so that one vector
    // comparison covers all five values. It refers to a local, which has to outlive the panel.
    auto own = [&given](uint32_t type, uint32_t data1, uint32_t data2, uint32_t count, bool noUse) {
        given = {type, data1, data2, count, noUse ? 1u : 0u};
    };
    // Closes the first panel so that open cannot find it in place of the new one.
    engine::PanelManager::instance().removeAllPanel();
    // The answers end the request lock on every row's button.
    engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(game::CdFlag::USE_QUICK);
    auto custom = open(engine::Mediator::create<UseItemMediator>(101, 104u, std::nullopt, own));
    ASSERT_TRUE(custom);
    // The same pack row as before, but now its type, data1, data2, pack size 5 and noUse go to the
    // given function.
    tap(row(*custom, 1)->button());
    EXPECT_EQ(given, (std::vector<uint32_t>{30009, 0, 0, 5, 1}));
}

TEST_F(UseItemPanelTest, HeaderLines) {
    // No item matches sort 505 with effect type 7, so the list is empty: {0} becomes 0 and the
    // default empty text shows.
    const auto owned = header(1, "have {0}");
    auto panel = open(
        engine::Mediator::create<UseItemMediator>(505, 7u, std::nullopt, UseItemMediator::UseFunc{}, owned));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->skinView()->headerText()->text(), "have 0") << "no offer sold singly";
    EXPECT_TRUE(panel->skinView()->emptyText()->visible());
    EXPECT_EQ(panel->skinView()->emptyText()->text(), "useItem.noGood");
    engine::PanelManager::instance().removeAllPanel();

    // A type 3 header replaces the empty text and leaves the header line hidden.
    const auto empty = header(3, "none here");
    panel = open(
        engine::Mediator::create<UseItemMediator>(505, 7u, std::nullopt, UseItemMediator::UseFunc{}, empty));
    EXPECT_EQ(panel->skinView()->emptyText()->text(), "none here");
    EXPECT_FALSE(panel->skinView()->headerText()->visible());
    engine::PanelManager::instance().removeAllPanel();

    game::CityData::player->wood = 30;
    // A type 4 header puts the player's value named by the key into {0}. An amount below the
    // number after the slash is shown in red, as 30 of 100 is here.
    const auto amount = header(4, "{0}/100", "wood", "img_wood");
    panel = open(engine::Mediator::create<UseItemMediator>(101, 104u, std::nullopt,
                                                           UseItemMediator::UseFunc{}, amount));
    const auto& line = panel->skinView()->headerText();
    EXPECT_EQ(line->htmlText(), "<font color='#ff0000'>30</font>/100");
    game::CityData::player->wood = 100;
    // The line follows the player's value on the one-second tick. At 100 the amount reaches the
    // cap, so the red tag goes.
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::TIME_UP_ONE_SECOUND);
    EXPECT_EQ(line->htmlText(), "100/100");
}

TEST_F(UseItemPanelTest, TheAmountLineReadsTheValueItsKeyNames) {
    auto& player = *game::CityData::player;
    player.userAtts.set(63, 40);
    player.hero.curPower = 30;
    player.hero.curLevExp = 500;
    player.vipExp = 150;  // level 2 of the fixture's VIP table: the next level at 300
    player.vipEndTime = uint32_t(citypanel::kNow + 90);
    game::VipCfgVo row;
    // The levels get 100, 200 and 300 points. The vipExp case below expects 300, the value of
    // level 3, as the cap for 150 points.
    for (uint32_t level = 1; level <= 3; ++level) {
        row.id = row.lev = level;
        row.exp = 100 * level;
        store->vip.add(level, row);
    }
    struct Case {
        std::string key, param;
        bool isTime;
        std::string shown;
    };
    // Red is for amounts strictly below the cap: 30/30 and 500/400 stay plain. A text ending in a
    // slash gets its cap added by the panel, and "coins", for which nothing is set here, shows 0.
    const Case cases[] = {
        {"energy", "{0}/40", false, "40/40"},
        {"power", "{0}/100", false, "<font color='#ff0000'>30</font>/100"},
        {"power", "{0}/30", false, "30/30"},
        {"exp", "{0}/400", false, "500/400"},
        {"vipExp", "points:{0}/", false, "points:<font color='#ff0000'>150</font>/300"},  // the cap appended
        {"vipEndTime", "left {0}", true, "left " + game::TimeUtils::convertStringToDate4(90)},
        {"coins", "{0}", false, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " " + c.param);
        auto line = header(4, c.param, c.key);
        // Makes the panel treat the value as an end time and show what is left, 90 seconds here,
        // instead of the raw number.
        line.isTime = c.isTime;
        auto panel = open(engine::Mediator::create<UseItemMediator>(502, 0u, std::nullopt,
                                                                    UseItemMediator::UseFunc{}, line));
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->skinView()->headerText()->htmlText(), c.shown);
        engine::PanelManager::instance().removeAllPanel();
    }
    // An end time passed shows "0".
    player.vipEndTime = uint32_t(citypanel::kNow - 5);
    auto line = header(4, "left {0}", "vipEndTime");
    line.isTime = true;
    auto panel = open(
        engine::Mediator::create<UseItemMediator>(501, 0u, std::nullopt, UseItemMediator::UseFunc{}, line));
    EXPECT_EQ(panel->skinView()->headerText()->htmlText(), "left 0");
}

TEST_F(UseItemPanelTest, TheTutorialPointsAtTheFirstHeldRowOfItsItem) {
    struct Case {
        uint32_t index;
        const char* step;
        bool held;
    };
    // Step 211 looks for item 400003 (held in the fixture), the later step for 700003 (not held).
    const Case cases[] = {{100, "step_211", true}, {211, "step_211", true}, {212, "step_518", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // The tutorial position is a static shared by all tests, so it is set before the panel
        // opens and put back to OVER at the end.
        game::NoobData::index = c.index;
        auto panel = speedUp(job(1001, 1000, 600));
        ASSERT_TRUE(panel);
        // The finger gets a callback that runs frames, so it can advance the screen itself until
        // it settles.
        citypanel::PanelFinger hand(windows, alerts, [this] { frame(); });
        hand.settle();
        EXPECT_EQ(panel->noobId(), c.step);
        // Starting the step succeeds just when the bag has a stack of the item it looks for: stack
        // 77 of 400003 serves step_211, while step_518 finds none.
        EXPECT_EQ(panel->startStep(""), c.held);
        engine::PanelManager::instance().removeAllPanel();
    }
    game::NoobData::index = game::NoobData::OVER;
}

TEST_F(UseItemPanelTest, TheBuildingPanelsOpenersOpenIt) {
    auto work = job(1001, 1000, 600);
    // The opener gets only the job's id, so the free row checked below shows that the panel found
    // the building job in the queue by itself.
    game::BuildingPanelOpeners::openSpeedUpItems(work->id, 201);
    auto panel = openPanel<UseItemMediator>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->sort(), 201u);
    EXPECT_TRUE(panel->skinView()->isHasFree());
    engine::PanelManager::instance().removeAllPanel();

    // Only the effect type is passed; the opener itself chooses sort 101 and adds a header line
    // for the wood amount.
    game::BuildingPanelOpeners::openResourceItems(104, 500, "wood");
    panel = openPanel<UseItemMediator>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->sort(), 101u);
    EXPECT_EQ(panel->effecttype(), 104u);
    EXPECT_TRUE(panel->skinView()->headerText()->visible());
    engine::PanelManager::instance().removeAllPanel();

    // The item shop opens under sort 505, which the opener sets itself.
    game::BuildingPanelOpeners::openItemShop(2301, 3);
    panel = openPanel<UseItemMediator>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->sort(), 505u);
}

}  // namespace
