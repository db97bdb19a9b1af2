// The research level panel over the sample UI pack: its evaluation as a
// table of show types with their controls, row codes, the full queue, the
// price and both times; studying and studying at once; and a research in
// progress with its speed-up kinds, its cancel and its closing on a queue
// change.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AcademyFixture.h"
#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/customUI/mediator/BuildingPanelOpeners.h"
#include "game/customUI/others/MoneyText.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/text/TimeUtils.h"
#include "game/data/vo/GoodsVo.h"
#include "game/module/academy/logic/AcademyUplevLogic.h"
#include "game/module/academy/view/AcademyUplevAwardItem.h"
#include "game/module/academy/view/AcademyUplevItem.h"
#include "game/module/academy/view/AcademyUplevList.h"
#include "game/module/academy/view/AcademyUplevMeditor.h"
#include "game/module/academy/view/AcademyUplevPage.h"
#include "game/module/academy/view/AcademyUplevSkin.h"
#include "game/module/academy/view/AcdemyDeatilMediator.h"
#include "game/module/academy/view/AcdemyListItem.h"
#include "game/module/noob/logic/NoobManager.h"
#include "runtime/display/Scale9Image.h"

namespace {

using Logic = game::AcademyUplevLogic;

// Opens the research level panel on prepared tech rows, stock, shop packs and queue jobs, checks
// what its skin, page and list show, then taps its buttons and reads the requests off a loopback
// connection. A test edits the row that level() hands out by reference, opens the panel through
// openFor and reads it through researchView(). Rows, queue, tech records and player live outside
// the panel, so they must be set before it opens, or evaluate() has to run again. Tests that open
// a panel per round close it with removeAllPanel before the next one.
class AcademyUplevPanelTest : public academytest::AcademyFixture {
protected:
    // A gold-shop pack of `amount` of a resource (its shop code) for `price` gold.
    void resourcePack(uint32_t itemId, uint32_t code, uint32_t amount, uint32_t price) {
        // The pack needs two entries that agree: an item row, whose effecttype carries the
        // resource code, and a goods entry that points to that row by its id.
        game::ItemCfgVo row;
        row.id = itemId;
        row.sort = 101;
        row.effecttype = code;
        store->item.add(row.id, row);
        game::GoodsVo vo;
        vo.nItemType = row.id;
        vo.nItemData1 = amount;
        vo.sBuyAmount = 1;
        vo.sShopType = 1001;
        // The index is built from the same shop type, item id and amount as the fields above, so a
        // change to one of them has to be made in both places.
        vo.index = game::GoodsVo::makeIndex(1001, row.id, amount, 0, 1);
        vo.setPrice(price);
        game::ShopInfoData::getInstance().addGoodsVo(vo);
    }
    // Takes a copy of the stored tech record, or a blank one when the tech has none, so a panel
    // can also be opened for a tech the player has never studied. The id is set in both cases
    // because a blank record does not carry it.
    std::shared_ptr<game::AcademyUplevMeditor> openFor(uint32_t tech) {
        auto stored = game::TechInfoData::getInstance().getItem(tech);
        game::TechItemVo record = stored ? *stored : game::TechItemVo{};
        record.id = tech;
        auto panel = engine::Mediator::create<game::AcademyUplevMeditor>();
        // The record goes in before ADD_PANEL is dispatched, so the panel already knows its tech
        // when it is shown.
        panel->setTechItemData(record);
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          std::static_pointer_cast<engine::Mediator>(panel));
        frame();
        // The panel is looked up again after a frame instead of returning the local pointer, so a
        // panel that failed to open comes back empty and the callers' ASSERT_TRUE catches it.
        return openPanel<game::AcademyUplevMeditor>();
    }
    static std::string price(const game::AcademyUplevSkin& skin) { return skin.price()->valueText()->text(); }
};

// Each case sets the conditions, the spends and the queue, opens a new panel and compares the
// whole face of it. An unmet condition hides both study buttons; a shortage or a full queue leaves
// just the study at once; with everything met both are offered.
TEST_F(AcademyUplevPanelTest, TheEvaluationChoosesTheShowTypeRowsAndPrice) {
    speedUpOffer(3600, 20);             // the 600 s of a first level cost 20
    resourcePack(30001, 104, 1000, 5);  // wood
    resourcePack(30002, 102, 1000, 7);  // coins
    // The first fields are the input of a round, from the needed academy level to the other
    // research; those from showType on are what the panel must show for it.
    struct Case {
        const char* name;
        uint32_t school, pre, wood, coins;
        bool otherResearch;
        uint32_t showType;
        std::vector<int64_t> rows;
        bool queueFull;
        std::string price;
        bool study, studyShown, studyNowShown, studyNow, times, yesText, noText;
    };
    // Row codes are 99999 for the academy level, the negated tech id for a needed research and the
    // resource's shop code for a spend. Level 2 passes and level 3 fails, so the academy stands at
    // level 2. The price of 32 is 20 for the time, plus 5 for one wood pack and 7 for one coin
    // pack: 500 wood are missing (1500 needed, 1000 held), yet a whole pack of 1000 is charged.
    const Case cases[] = {
        {"an academy level unmet",
         5,
         0,
         0,
         0,
         false,
         Logic::SHOW_CONDITION_NO,
         {99999},
         false,
         "20",
         false,
         false,
         false,
         false,
         false,
         false,
         true},
        {"a research unmet",
         0,
         301,
         0,
         0,
         false,
         Logic::SHOW_CONDITION_NO,
         {-301},
         false,
         "20",
         false,
         false,
         false,
         false,
         false,
         false,
         true},
        {"both unmet",
         3,
         301,
         0,
         0,
         false,
         Logic::SHOW_CONDITION_NO,
         {99999, -301},
         false,
         "20",
         false,
         false,
         false,
         false,
         false,
         false,
         true},
        {"met, the stock covers the spend exactly",
         2,
         0,
         1000,
         0,
         false,
         Logic::SHOW_ALL,
         {104},
         false,
         "20",
         true,
         true,
         true,
         true,
         true,
         false,
         false},
        {"met, short of wood and coins",
         0,
         0,
         1500,
         10,
         false,
         Logic::SHOW_INSTANT_ONLY,
         {104, 102},
         false,
         "32",
         false,
         false,
         true,
         true,
         false,
         true,
         false},
        {"met, the research queue full",
         0,
         0,
         100,
         0,
         true,
         Logic::SHOW_INSTANT_ONLY,
         {104},
         true,
         "20",
         false,
         false,
         true,
         true,
         false,
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The queue outlives the panel, so a job left from an earlier round would make the queue
        // count as full in this one.
        game::TimeQueueData::getInstance().timeList()->clear();
        // The job belongs to tech 102, not to the tech of the panel, so the panel must show a full
        // queue and not a running research.
        if (c.otherResearch) research(102, 0, 300);
        // The row is shared by all rounds and edited in place. Every field that a case varies is
        // written each time, zeros included, so nothing carries over from the case before.
        auto& row = level(101, 1);
        row.reqschoollevel = c.school;
        row.pretype1 = c.pre;
        // The needed level of the earlier research is 1 when there is one and 0 otherwise, so that
        // a case without it sets no condition.
        row.pretypelevel1 = c.pre ? 1 : 0;
        row.spendwood = c.wood;
        row.spendmoney = c.coins;
        auto panel = openFor(101);
        ASSERT_TRUE(panel);
        auto& skin = *panel->researchView();
        EXPECT_EQ(skin.showType(), c.showType);
        // The vectors are compared in order, so this also pins the academy condition before the
        // research condition and wood before coins.
        EXPECT_EQ(skin.page()->list()->codes(), c.rows);
        EXPECT_EQ(skin.page()->costTitle()->text(), c.noText ? "conditionNo" : "cost");
        EXPECT_EQ(skin.page()->queueNotice()->visible(), c.queueFull);
        // The notice is checked for its text just when it is shown: the 300 seconds given to the
        // job of tech 102 must appear as its time left.
        if (c.queueFull) {
            EXPECT_EQ(skin.page()->queueNotice()->text(),
                      "techQueueFull\nleftTime" + game::TimeUtils::convertStringToDate2(300));
        }
        EXPECT_EQ(price(skin), c.price);
        EXPECT_EQ(skin.upBtn->visible(), c.studyShown);
        EXPECT_EQ(skin.upBtn->enabled(), c.study);
        EXPECT_EQ(skin.dispBtn->visible(), c.studyNowShown);
        EXPECT_EQ(skin.dispBtn->enabled(), c.studyNow);
        EXPECT_EQ(skin.oldTimeText()->visible(), c.times);
        EXPECT_EQ(skin.conditionYes()->visible(), c.yesText);
        EXPECT_EQ(skin.conditionNo()->visible(), c.noText);
        // Standing alone, the study at once button takes two thirds of the other button's width,
        // within one unit to allow for rounding, and a height of 100. Beside the study button it
        // has the same width as that one.
        if (c.showType == Logic::SHOW_INSTANT_ONLY) {
            EXPECT_NEAR(skin.dispBtn->buttonWidth(), skin.upBtn->buttonWidth() * 2 / 3, 1);
            EXPECT_DOUBLE_EQ(skin.dispBtn->buttonHeight(), 100);
        } else if (c.showType == Logic::SHOW_ALL) {
            EXPECT_DOUBLE_EQ(skin.dispBtn->buttonWidth(), skin.upBtn->buttonWidth());
        }
        // The label is expected in every case, including those where the button is hidden.
        EXPECT_EQ(skin.dispBtn->text(), "studyTechImmediately\n ");
        // Closes this round's panel so that the next openFor looks up its own one.
        engine::PanelManager::instance().removeAllPanel();
    }
}

// One spend is above the stock, one far below it and one equal to it, which shows that a stock
// exactly as large as the need is enough. The second half turns the same open panel from spends to
// unmet conditions.
TEST_F(AcademyUplevPanelTest, TheRowsShowNeedAgainstStockWithTheirFlagsAndGetMore) {
    auto& row = level(101, 1);
    row.spendwood = 1500;
    row.spendfood = 1000;
    row.spendstone = 10;
    auto panel = openFor(101);
    // This is a copy of the row list, so it keeps the three spend rows and does not follow a later
    // evaluation.
    const auto rows = panel->researchView()->page()->list()->rows();
    ASSERT_EQ(rows.size(), 3u);
    struct Expect {
        int64_t code;
        std::string text;
        bool ok;
    };
    // The order is wood (104), stone (103), food (105), which differs from the order in which the
    // spends were set. The stock is marked red just in the row that falls short, 1500 against
    // 1000.
    const Expect expected[] = {{104, "1500/<font color='#ff0000'>1000</font>", false},
                               {103, "10/1000", true},
                               {105, "1000/1000", true}};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].code);
        EXPECT_EQ(rows[i]->code(), expected[i].code);
        // The markup is compared and not the plain text, since the red colour of a short stock
        // lives in the font tag.
        EXPECT_EQ(rows[i]->text()->htmlText(), expected[i].text);
        EXPECT_EQ(rows[i]->ok(), expected[i].ok);
        EXPECT_EQ(rows[i]->kind(), game::AcademyUplevItem::KIND_RESOURCE);
        // The button for getting more goes with a shortage: shown on the wood row, hidden on the
        // two that are covered.
        EXPECT_EQ(rows[i]->getMoreBtn()->visible(), !expected[i].ok);
    }
    row.spendwood = 0;
    row.reqschoollevel = 4;
    row.pretype1 = 301;
    // The open panel does not notice the edited row by itself, so its evaluation is run by hand.
    panel->researchView()->page()->evaluate();
    const auto needs = panel->researchView()->page()->list()->rows();
    // Food and stone are still set on the row, but the list holds just the two conditions: while
    // one is unmet the spends are left out.
    ASSERT_EQ(needs.size(), 2u);
    // The 4 is the academy level asked for above, not the level the academy has.
    EXPECT_EQ(needs[0]->text()->text(), "Name3 level 4");
    EXPECT_EQ(needs[0]->iconUrl(), "pic/build.img");
    EXPECT_EQ(needs[1]->iconUrl(), "pic/studydefault.img");
    for (const auto& need : needs) {
        EXPECT_FALSE(need->ok());
        // Unlike a short resource, a failed condition offers no button for getting more.
        EXPECT_FALSE(need->getMoreBtn()->visible());
    }
}

// The base time is 600 seconds. With a study speed of 0 both texts say 10 minutes; with 10000 the
// new time is halved to 5 minutes while the old time stays at 10.
TEST_F(AcademyUplevPanelTest, TheReducedTimeFollowsTheStudySpeed) {
    struct Case {
        uint32_t speed;
        std::string now;
    };
    for (const Case& c : {Case{0, "needTime10m"}, Case{10000, "needTime5m"}}) {
        SCOPED_TRACE(c.speed);
        // The speed is set before the panel opens so that its first evaluation already uses it.
        game::CityData::player->userAtts.set(Logic::SPEED_ATTRIBUTE, c.speed);
        auto panel = openFor(101);
        EXPECT_EQ(panel->researchView()->oldTimeText()->text(), "oldTime10m");
        EXPECT_EQ(panel->researchView()->nowTimeText()->text(), c.now);
        engine::PanelManager::instance().removeAllPanel();
    }
}

// The two buttons differ in what they close: a study closes the panel and the tree behind it, a
// study at once closes the panel and leaves the tree open.
TEST_F(AcademyUplevPanelTest, StudySendsItsRequestAndClosesEveryPanelStudyAtOnceKeepsTheTree) {
    speedUpOffer(3600, 20);
    // The tree is opened first so that there is a second panel whose closing or staying can be
    // checked.
    game::AcdemyListItem::openTree(1, false);
    auto panel = openFor(101);
    ASSERT_TRUE(panel);
    {
        // The connection lives in its own block, so it is gone before the rounds below create
        // theirs.
        nettest::LoopbackGameConnection server;
        tap(panel->researchView()->upBtn);
        const auto frames = server.frames(1);
        // Stops the test here if nothing was sent, because the next statement reads the first
        // frame.
        ASSERT_EQ(frames.size(), 1u);
        // Protocol 5094, then action 1 as four bytes and the tech id.
        const std::vector<uint8_t> body(frames[0].begin() + 2, frames[0].begin() + 12);
        // The number is sent low byte first: 5094 is 0x13E6, hence E6 and then 13. The tech id 101
        // follows the same order in four bytes.
        EXPECT_EQ(body, (std::vector<uint8_t>{0xE6, 0x13, 1, 0, 0, 0, 101, 0, 0, 0}));
        EXPECT_FALSE(openPanel<game::AcademyUplevMeditor>());
        EXPECT_FALSE(openPanel<game::AcdemyDeatilMediator>());
    }
    struct Case {
        const char* name;
        uint32_t gold;
        bool sent;
    };
    // The price is 20 here, so 19 gold is one short and 20 is exactly enough; the two rounds pin
    // the boundary.
    for (const Case& c : {Case{"short of gold: its dialog, nothing sent", 19, false},
                          Case{"enough gold: sent, the tree stays", 20, true}}) {
        SCOPED_TRACE(c.name);
        game::CityData::player->cash = c.gold;
        game::AcdemyListItem::openTree(1, false);
        auto again = openFor(101);
        nettest::LoopbackGameConnection server;
        tap(again->researchView()->dispBtn);
        // Each pair holds the protocol number and the action. The second argument is the number of
        // requests expected, 0 for the round that must send nothing.
        const auto sent = requests(server, c.sent ? 1 : 0);
        using Sent = std::vector<std::pair<uint32_t, uint32_t>>;
        EXPECT_EQ(sent, (c.sent ? Sent{{5094, 2}} : Sent{}));
        // When the gold is short the panel stays open under the dialog; once the request is sent
        // it closes.
        EXPECT_EQ(bool(openPanel<game::AcademyUplevMeditor>()), !c.sent);
        EXPECT_TRUE(openPanel<game::AcdemyDeatilMediator>());
        EXPECT_EQ(bool(dialog()), !c.sent);
        // The dialog is closed apart from the panels, so that the next round, which expects none,
        // does not find this one.
        engine::JAlert::closeAll();
        engine::PanelManager::instance().removeAllPanel();
    }
}

// While the panel's own tech is in the queue, the study button serves as speed-up and the study at
// once button as cancel. The speed-up has two kinds here: 3 asks the alliance for help and 2 opens
// the choice of items, depending on whether the job has already used its help.
TEST_F(AcademyUplevPanelTest, ARunningResearchIsSpedUpByKindAndCancelledAfterItsDialog) {
    researched(101, 0, 1);
    // The player is put into an alliance because the first round expects the speed-up to be a call
    // for its help.
    game::CityData::player->allianceId = 9;
    std::vector<std::pair<uint64_t, uint32_t>> itemPanels;
    // The opener is swapped for a recorder, so a tap shows up as a pair of job id and item sort
    // and no item panel has to be built.
    game::BuildingPanelOpeners::speedUpItems = [&](const game::UInt64& id, uint32_t sort) {
        itemPanels.emplace_back(id.value(), sort);
    };
    struct Case {
        const char* name;
        uint32_t help;
        uint32_t kind;
        const char* skinName;
    };
    for (const Case& c : {Case{"help not asked: the alliance is asked", 0, 3, "s9_btn_Yellow"},
                          Case{"help asked: items", 1, 2, "s9_btn_Green"}}) {
        SCOPED_TRACE(c.name);
        game::TimeQueueData::getInstance().timeList()->clear();
        // The job is added before the panel opens, and its pointer is kept because the item round
        // compares the recorded id with it.
        auto job = research(101, 0, 500, c.help);
        auto panel = openFor(101);
        ASSERT_TRUE(panel);
        auto& skin = *panel->researchView();
        EXPECT_TRUE(skin.isThisUpData());
        EXPECT_EQ(skin.showType(), Logic::SHOW_RUNNING);
        EXPECT_TRUE(skin.timeBar->visible());
        EXPECT_FALSE(skin.price()->visible());
        EXPECT_EQ(skin.dispBtn->text(), "cannel");
        EXPECT_TRUE(skin.upBtn->visible() && skin.upBtn->enabled());
        EXPECT_TRUE(skin.dispBtn->visible() && skin.dispBtn->enabled());
        // More than a second is let pass before the speed-up kind, its label and its face are
        // read.
        frame(1.1);
        EXPECT_EQ(panel->speedUpType(), c.kind);
        EXPECT_EQ(skin.upBtn->text(), "speedUp.type" + std::to_string(c.kind));
        auto face = std::dynamic_pointer_cast<rt::Scale9Image>(skin.upBtn->skin());
        ASSERT_TRUE(face);
        // The face is identified by its texture, which must be the same one that the named skin
        // supplies.
        EXPECT_EQ(face->texture(), engine::SkinAssets::s9(c.skinName)->texture());
        itemPanels.clear();
        using Sent = std::vector<std::pair<uint32_t, uint32_t>>;
        nettest::LoopbackGameConnection server;
        tap(skin.upBtn);
        // Help is asked of the alliance; items are chosen in their own panel, on this job.
        EXPECT_EQ(itemPanels,
                  (c.kind == 2 ? decltype(itemPanels){{job->id.value(), 201}} : decltype(itemPanels){}));
        // A tap on cancel just opens a question; the request goes out after YES is pressed.
        tap(skin.dispBtn);
        EXPECT_EQ(dialogTitle(), "academy.upLvl.academyUplevMeditor.academyUplevMeditor1");
        press(engine::JAlert::YES);
        // The help round sends action 7 for the speed-up and then action 6 for the cancel. In the
        // item round the tap on the speed-up sends nothing, so the cancel stands alone.
        EXPECT_EQ(requests(server, c.kind == 3 ? 2 : 1),
                  (c.kind == 3 ? Sent{{5082, 7}, {5082, 6}} : Sent{{5082, 6}}));
        // The queue change that removes it closes the panel.
        game::TimeQueueData::getInstance().timeList()->clear();
        // The list was emptied directly, so the event that tells the panel about it is dispatched
        // by hand.
        engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::MAIN_TIME_QUEUE_UPDATE);
        frame();
        EXPECT_FALSE(openPanel<game::AcademyUplevMeditor>());
        engine::JAlert::closeAll();
        engine::PanelManager::instance().removeAllPanel();
    }
    // A panel of an idle research closes on any queue change too.
    game::TechInfoData::getInstance().dataDispose();
    ASSERT_TRUE(openFor(101));
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::MAIN_TIME_QUEUE_UPDATE);
    frame();
    EXPECT_FALSE(openPanel<game::AcademyUplevMeditor>());
}

// Covers the awards of a level and the tutorial step bound to the study button, which a tap must
// both carry out and finish.
TEST_F(AcademyUplevPanelTest, AwardsAndTutorialStep206) {
    auto& row = level(101, 1);
    row.awardexp = 5;
    row.awardscore = 3;
    auto panel = openFor(101);
    const auto view = panel->researchView();  // held past the panel's closing
    auto& skin = *view;
    const auto& awards = skin.page()->awards();
    // Three awards from two amounts: the first is the research itself, followed by experience and
    // score.
    ASSERT_EQ(awards.size(), 3u);
    EXPECT_EQ(awards[0]->iconUrl(), "pic/studydefault.img");
    EXPECT_EQ(awards[1]->text()->text(), "resource.exp:+5");
    EXPECT_EQ(awards[2]->text()->text(), "resource.score:+3");
    // The first two awards share a line and the third stands below them.
    EXPECT_DOUBLE_EQ(awards[1]->y(), awards[0]->y());
    EXPECT_GT(awards[2]->y(), awards[0]->y());
    EXPECT_EQ(skin.noobId(), "step_206");
    EXPECT_TRUE(game::NoobManager::getInstance().has(&skin));
    // The step must be started before the tap, or the last check would pass without the tap having
    // ended anything.
    ASSERT_TRUE(skin.startStep(""));
    nettest::LoopbackGameConnection server;
    tap(skin.upBtn);
    // The tap during the tutorial still sends the ordinary study request, action 1.
    EXPECT_EQ(requests(server, 1), (std::vector<std::pair<uint32_t, uint32_t>>{{5094, 1}}));
    EXPECT_FALSE(skin.noobArmed());
}

}  // namespace
