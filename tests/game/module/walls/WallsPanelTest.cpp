// The wall panel over the sample UI pack: the two tab bars against the trap
// capacity, the free room of a training order, the trap training bar and
// its cancel, the two trap lists and the training pop-up, and the repair
// tab: its research lock, the plan, repair and repair now, the repair bar
// and refusals.

#include <gtest/gtest.h>

#include <cmath>

#include "../support/ArmyPanelFixture.h"
#include "engine/display/JFlashText.h"
#include "engine/display/JProgressBar.h"
#include "engine/display/JTabButtonPage.h"
#include "game/common/HospitalLogic.h"
#include "game/configs/database/vo/ArmyRestrainCfgVo.h"
#include "game/configs/database/vo/ArmyTypeCfgVo.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/others/MoneyText.h"
#include "game/customUI/others/TitleIconText.h"
#include "game/customUI/progress/ButtonProgress.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/datas/ArmyInfoData.h"
#include "game/data/datas/CureRepairData.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/datas/TechInfoData.h"
#include "game/data/vo/ArmyInfoVo.h"
#include "game/data/vo/CureRepairInfoVo.h"
#include "game/data/vo/GoodsVo.h"
#include "game/data/vo/TechItemVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IWallCureBuildArmy.h"
#include "game/interfaces/IWallCureRepair.h"
#include "game/module/academy/view/AcdemyDeatilMediator.h"
#include "game/module/academy/view/AcdemyDeatilSkin.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/hospital/interfaces/ICureRepairError.h"
#include "game/module/hospital/view/HospitalPage.h"
#include "game/module/walls/logic/WallLogic.h"
#include "game/module/walls/logic/WallTechStaticType.h"
#include "game/module/walls/view/ProgressTabButton.h"
#include "game/module/walls/view/WallHospitalCuringPage.h"
#include "game/module/walls/view/WallHospitalItemPage.h"
#include "game/module/walls/view/WallSummonPage.h"
#include "game/module/walls/view/WallsHospitalPage.h"
#include "game/module/walls/view/WallsMediator.h"
#include "game/module/walls/view/WallsPage.h"
#include "game/module/walls/view/WallsSkin.h"
#include "game/module/walls/view/WallsTabPage.h"
#include "runtime/display/Image.h"
#include "runtime/display/Stage.h"
#include "support/RenderTestSupport.h"
#include "support/TouchDriver.h"

namespace {

// The wall stands in slot 2 at level 3. Tests change the capacity through the configuration row of
// this level, so the level must match the one given to getFreeRoom.
constexpr uint32_t WALL_SLOT = 2, WALL_LEVEL = 3;
// Troops 2; traps 3 (ordinary) and 4 (tactical); a gap at 5; a trap 6 after it.
constexpr uint32_t TROOP = 2, TRAP = 3, TACTICAL = 4, AFTER_GAP = 6;

// Sets up a wall with room for 500 traps, four army rows and an empty damaged list that counts as
// already received. Tests adjust these before open(), because the panel reads them while it is
// built; later changes reach it through store updates or dispatched events.
class WallsPanelTest : public armypanel::ArmyPanelFixture {
protected:
    // Cuts the closing language tag off the base text, appends the wall's own entries and closes
    // it again. This needs the base text to end in exactly that tag, with nothing after it. Most
    // added texts repeat their own key path, so an expected label such as "wallsSkin.walls1" shows
    // which key was looked up.
    std::string languageXml() const override {
        std::string xml = languageOfKeys();
        xml.resize(xml.size() - std::string("</language>").size());
        for (const char* key : {"fee", "totalQueue", "repair", "immediatelyRepair", "repairing"})
            xml += std::string("<") + key + ">" + key + "</" + key + ">";
        xml +=
            "<buildCommonname002><bigTabBtnName1>Traps</bigTabBtnName1><bigTabBtnName2>Repair</"
            "bigTabBtnName2>"
            "<tabBtnName1>Ordinary</tabBtnName1><tabBtnName2>Tactical</tabBtnName2></buildCommonname002>";
        xml += "<wallsSkin>";
        for (const char* key : {"walls1", "walls2", "walls3", "walls4", "walls8", "des1", "gotoBtn"})
            xml += std::string("<") + key + ">wallsSkin." + key + "</" + key + ">";
        xml +=
            "</wallsSkin><errorCode><protocol5086><result5>errorCode.protocol5086.result5</result5>"
            "</protocol5086></errorCode>";
        // The three restraint headings are real words ending in a colon and a space, because the
        // pop-up joins them with the names of the troop types: "Beats: " and "infantry" give
        // "Beats: infantry".
        xml +=
            "<barBackSkin><cost>barBackSkin.cost</cost><train>barBackSkin.train</train>"
            "<trainIm>barBackSkin.trainIm</trainIm><info>barBackSkin.info</info>"
            "<restrainType>Beats: </restrainType><restrainStrongType>Strong on: </restrainStrongType>"
            "<berestrainType>Beaten by: </berestrainType></barBackSkin>"
            "<no>none</no><tempWord25>infantry</tempWord25><tempWord26>cavalry</tempWord26>"
            "<tempWord27>ranged</tempWord27><tempWord28>traps</tempWord28>";
        return xml + "</language>";
    }
    void SetUp() override {
        ArmyPanelFixture::SetUp();
        // A skip raised in the base SetUp returns here like any other call, so without this check
        // the lines below would go on without what the base prepares.
        if (IsSkipped()) return;
        game::Suspend::initilize(alerts, engine::StageConstants::stageWidth,
                                 engine::StageConstants::stageHeight);
        game::WallsMediator::registerPanel();
        // These stores outlive a single test, so what an earlier one left in them is cleared
        // before the panel can read it.
        game::HospitalLogic::getInstance().resetForTests();
        game::HintView::resetForTests();
        game::ShopInfoData::resetForTests();
        record(WALL_SLOT, 2, WALL_LEVEL, 1002);
        // effectvalue1 of the wall's level row is the trap capacity, the number after the slash in
        // both tab bars.
        levelRow(2, WALL_LEVEL).effectvalue1 = 500;
        army(TROOP, 1, 1);
        army(TRAP, 4, 1);
        army(TACTICAL, 4, 2);
        army(AFTER_GAP, 4, 1);
        // A total of 0 stands for a damaged list that has arrived and is empty. NaN would mean
        // that it has not arrived, and the panel would send a query on opening.
        game::CureRepairData::getInstance().setTotalWallNum(0);
    }
    // The wall's own stores are cleared first, while what the base fixture set up still stands.
    void TearDown() override {
        game::ShopInfoData::resetForTests();
        game::HintView::resetForTests();
        ArmyPanelFixture::TearDown();
    }
    // Every wall row costs 30 stone a unit and takes 10 s to train; repairing takes 1 food and 10 s.
    void army(uint32_t id, uint32_t original, uint32_t function) {
        // The base adds the row and returns a reference to it, so these prices are written into
        // the stored row. With 1000 stone, 30 a unit limits an order to 33.
        auto& row = ArmyPanelFixture::army(id, original, function);
        row.spendstone = 30;
        row.training_speed = 10;
        row.treatfood = 1;
        row.treat_speed = 10;
        // Traps beat infantry and cavalry and fall to ranged troops; troops beat traps.
        restrain(id, original == 4 ? 1 : 4, original == 4 ? 2 : 0, original == 4 ? 3 : 0);
    }

    // Goes through the city's building entry point and then lets a frame pass before it looks for
    // the panel. The result is null if the panel did not open, so it has to be checked before
    // view() dereferences it.
    std::shared_ptr<game::WallsMediator> open() {
        game::CityLogic::showBuildUi(WALL_SLOT, 2);
        frame();
        return openPanel<game::WallsMediator>();
    }
    static game::WallsSkin& view(const std::shared_ptr<game::WallsMediator>& panel) {
        return *panel->wallsView();
    }
    static std::string barText(const std::shared_ptr<game::ProgressTabButton>& tab) {
        return tab->bar()->textField()->text();
    }
    // Puts a job for 12 of TRAP into the shared time list and returns the same object, so a test
    // can compare ids or erase it later. The subtype decides whose job it is: for type 4, 8 is the
    // wall's and 7 the barracks'; for type 7, 18 is the wall's and 17 the hospital's. It is set
    // after the job has been listed, so call this before the event or the panel that should notice
    // it.
    static std::shared_ptr<game::TimeQueueVo> queue(uint32_t id, uint32_t type, uint32_t subType,
                                                    int64_t total = 100, int64_t left = 60) {
        auto vo = job(id, total, left, type);
        vo->subType = subType;
        vo->data1 = TRAP;
        vo->data2 = 12;
        return vo;
    }
    // Null both when no pop-up is open under that id and when the open one is of another class.
    // Tests use the null to tell that the pop-up has closed.
    static std::shared_ptr<game::WallSummonPage> summon() {
        auto suspend = game::Suspend::getSuspendById("WallSummonPage");
        return suspend ? std::dynamic_pointer_cast<game::WallSummonPage>(suspend->itemRender()) : nullptr;
    }
    static std::vector<std::string> toasts() {
        std::vector<std::string> out;
        for (const auto& request : game::HintView::saveArray()) out.push_back(request.words);
        return out;
    }
    // Draws the stage with the panel and its pop-ups; SARNHOLT_TEST_SHOTS keeps the picture.
    void shoot(const citypanel::Aspect& aspect, const std::string& name) {
        EXPECT_GT(drawPanels(aspect, name), 20u) << name;
    }
    // Selects the tab before returning its page, so each call also switches the panel to the
    // repair tab, with whatever that does to the training bar.
    static game::WallsHospitalPage& repairTab(game::WallsSkin& skin) {
        skin.tabs()->setSelectedIndex(game::WallsSkin::REPAIR_TAB);
        return *skin.repairPage();
    }
};

// 300 + 180 held traps give 480, and 480/500 is 0.96; the 999 troops stay out of the sum. Damaged
// traps take up room as well: 480 + 30 is already 10 over 500, and the free room then reads 0
// instead of wrapping round as an unsigned number.
TEST_F(WallsPanelTest, TheTabBarsReadHeldAndDamagedTrapsAgainstTheCapacityAndTheRoomIsWhatIsLeft) {
    held(TRAP, 300);
    held(TACTICAL, 180);
    held(TROOP, 999);  // not a trap
    damaged(TRAP, 30);
    damaged(TROOP, 8);  // wounded troop: not the wall's
    nettest::LoopbackGameConnection server;
    auto panel = open();
    ASSERT_TRUE(panel);
    auto& skin = view(panel);
    EXPECT_EQ(barText(skin.trapsTab()), "480/500");
    EXPECT_EQ(barText(skin.repairTab()), "30/500");
    EXPECT_DOUBLE_EQ(skin.trapsTab()->bar()->progress(), 0.96);
    EXPECT_EQ(game::WallLogic::getInstance().getFreeRoom(WALL_LEVEL), 0u);
    ASSERT_TRUE(skin.trapsPage()->ordinary());
    ASSERT_FALSE(skin.trapsPage()->ordinary()->list().empty());
    // The tap is raised on the tile itself, so it has to travel up from the list to the panel
    // before the pop-up opens. Other tests call onTrapTap directly.
    skin.trapsPage()->ordinary()->list()[0]->dispatchEventWith(game::JNameItem::CILCK, true,
                                                               game::BarbackItem::Tap{TRAP, "trap"});
    auto page = summon();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->maxNum(), 0u);
    EXPECT_EQ(page->count(), 0u);
    EXPECT_FALSE(page->upBtn->enabled());
    EXPECT_FALSE(page->dispBtn->enabled());
    // A new count pushed by the store moves the traps bar.
    held(TRAP, 310);
    // 310 + 180. No event is dispatched by hand here; the change of the store alone moves the bar.
    EXPECT_EQ(barText(skin.trapsTab()), "490/500");
    // The damaged list had arrived: no query was sent.
    EXPECT_TRUE(requests(server, 0).empty());
}

// NaN marks a damaged list that has not been received yet. The bar shows it as 0, and opening the
// panel sends one query, action 1 of 5091.
TEST_F(WallsPanelTest, BeforeTheDamagedListArrivesThePanelAsksForItAndTheRepairBarReadsZero) {
    game::CureRepairData::getInstance().setTotalWallNum(std::nan(""));
    nettest::LoopbackGameConnection server;
    auto panel = open();
    auto& skin = view(panel);
    EXPECT_EQ(barText(skin.repairTab()), "0/500");
    const auto sent = requests(server, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], std::make_pair(5091u, 1u));
    damaged(TRAP, 12);
    // Putting damaged traps in the store is followed by this notice, upon which the tab bar reads
    // 12 instead of 0.
    game::InterFaceManager::getInstance().update(&game::IWallCureRepair::updateWall, 0);
    EXPECT_EQ(barText(skin.repairTab()), "12/500");
}

// With a capacity of 0 a plain division would give infinity or NaN, so the progress has to be 0
// while the text still shows the true counts. A level without a configuration row counts as
// capacity 0 too.
TEST_F(WallsPanelTest, NoCapacityGivesEmptyBarsAndNoRoom) {
    levelRow(2, WALL_LEVEL).effectvalue1 = 0;
    held(TRAP, 5);
    damaged(TRAP, 2);
    auto panel = open();
    auto& skin = view(panel);
    EXPECT_EQ(barText(skin.trapsTab()), "5/0");
    EXPECT_EQ(barText(skin.repairTab()), "2/0");
    EXPECT_DOUBLE_EQ(skin.trapsTab()->bar()->progress(), 0);
    EXPECT_DOUBLE_EQ(skin.repairTab()->bar()->progress(), 0);
    EXPECT_EQ(game::WallLogic::getInstance().getFreeRoom(WALL_LEVEL), 0u);
    EXPECT_EQ(game::WallLogic::getInstance().getMaxWallNum(9), 0u);  // no row at all
    auto& repair = repairTab(skin);
    EXPECT_EQ(repair.item()->probarTime()->text(), "2/0");
    EXPECT_DOUBLE_EQ(repair.item()->probarTime()->value(), 0);
}

// Both jobs have type 4, so the subtype alone tells them apart. The barracks job is listed first,
// which means that a lookup by type alone would find the wrong one.
TEST_F(WallsPanelTest, TheTrainingBarFollowsTheTrapJobNotTheBarracksJobAndComesBackAfterARefusedCancel) {
    auto barracks = queue(70, 4, 7);
    auto traps = queue(71, 4, 8);
    auto panel = open();
    auto& skin = view(panel);
    ASSERT_TRUE(skin.progress());
    EXPECT_EQ(skin.progress()->timeVo()->id, traps->id);
    nettest::LoopbackGameConnection server;
    tap(skin.progress()->cannelBtn());
    // The cancel is sent once the question is answered with YES, and the bar goes away at that
    // moment without waiting for an answer.
    press(engine::JAlert::YES);
    const auto frames = server.frames(1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_FALSE(skin.progress());
    // The cancel names the trap job (5082 action 6).
    const auto sent = requests(server, 1);
    EXPECT_EQ(sent[0], std::make_pair(5082u, 6u));
    // Refused: the job is still listed, and the next queue change draws the bar again.
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::MAIN_TIME_QUEUE_UPDATE);
    ASSERT_TRUE(skin.progress());
    EXPECT_EQ(skin.progress()->timeVo()->id, traps->id);
    // The trap job gone, the barracks job alone never draws it.
    auto& list = *game::TimeQueueData::getInstance().timeList();
    // The job is removed from the list before the event goes out, since the panel looks at the
    // list when the event reaches it. The barracks job stays behind on purpose.
    list.erase(std::remove(list.begin(), list.end(), traps), list.end());
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::MAIN_TIME_QUEUE_UPDATE);
    EXPECT_FALSE(skin.progress());
}

// The order is affordable and fits the room, so both buttons are live and the running job is the
// one reason to hold it back. Each tap gives its own toast, hence two equal entries, and the
// pop-up stays open for a later try.
TEST_F(WallsPanelTest, WhileTrapsTrainTrainAndTrainNowShowTheToastAndSendNothing) {
    levelRow(2, WALL_LEVEL).effectvalue1 = 100;
    queue(71, 4, 8);
    auto panel = open();
    auto& skin = view(panel);
    skin.onTrapTap(TRAP);
    auto page = summon();
    ASSERT_TRUE(page);
    ASSERT_GT(page->count(), 0u);
    nettest::LoopbackGameConnection server;
    tap(page->upBtn);
    tap(page->dispBtn);
    EXPECT_EQ(toasts(),
              (std::vector<std::string>{"errorCode.protocol5086.result5", "errorCode.protocol5086.result5"}));
    EXPECT_TRUE(summon());
    EXPECT_TRUE(server.received().empty());
}

// The proposed count is the smaller of the room and what the stock pays for: 1000 stone at 30 each
// gives 33, below the room of 100. The cost shown is 33 × 30 = 990. Once the order is sent the
// pop-up closes.
TEST_F(WallsPanelTest, TheTrainingPopUpKeepsToTheStockAndTrainsWithinTheRoom) {
    levelRow(2, WALL_LEVEL).effectvalue1 = 100;
    auto panel = open();
    auto& skin = view(panel);
    skin.onTrapTap(TRAP);
    auto page = summon();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->maxNum(), 100u);
    // 1000 stone at 30 a trap.
    EXPECT_EQ(page->count(), 33u);
    EXPECT_TRUE(page->upBtn->enabled());
    EXPECT_EQ(page->costTexts()[0]->text(), "990");
    nettest::LoopbackGameConnection server;
    tap(page->upBtn);
    const auto frames = server.frames(1);
    ASSERT_EQ(frames.size(), 1u);
    // 5086 action 2: one entry, the trap and 33.
    const auto& f = frames[0];
    // The size is asserted before single bytes are read, so a short frame ends the test here
    // instead of reading past its end.
    ASSERT_GE(f.size(), 12u);
    // The protocol number lies low byte first: 5086 is 19 × 256 + 222, so byte 2 is 222 and byte 3
    // is 19. The action follows in the same form.
    EXPECT_EQ(f[2] | f[3] << 8, 5086);
    EXPECT_EQ(f[4] | f[5] << 8, 2);
    EXPECT_FALSE(summon());
}

// The heading depends on the function type: 1 gives "Beats: " and 2 gives "Strong on: ". Both rows
// have the same restraints, 1 and 2 on the strong side and 3 on the weak side, so the heading is
// the one part that differs.
TEST_F(WallsPanelTest, TheTrainingPopUpNamesWhatTheTrapCountersAndWhatCountersIt) {
    levelRow(2, WALL_LEVEL).effectvalue1 = 10;
    auto panel = open();
    struct Case {
        uint32_t armyId;
        const char* strong;
    };
    for (const Case& c :
         {Case{TRAP, "Beats: infantry、cavalry"}, Case{TACTICAL, "Strong on: infantry、cavalry"}}) {
        SCOPED_TRACE(c.armyId);
        view(panel).onTrapTap(c.armyId);
        auto page = summon();
        ASSERT_TRUE(page && page->strongText());
        EXPECT_EQ(page->strongText()->text(), c.strong);
        EXPECT_EQ(page->weakText()->text(), "Beaten by: ranged");
        EXPECT_EQ(page->typeText()->text(), "traps");
        // Closed on each pass, so that summon() in the next one can find no pop-up but the new
        // one.
        game::Suspend::closeAll();
    }
    // A kind without a restraint row counters nothing that the pop-up could name.
    store->armyRestrain.clear();
    view(panel).onTrapTap(TRAP);
    auto page = summon();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->strongText()->text(), "Beats: none");
    EXPECT_EQ(page->weakText()->text(), "Beaten by: none");
}

// Here the room is the limit and not the stock: 10 fit although 33 could be paid for. 10 traps at
// 10 s make 100 s, shown as 00:01:40. The offer has to be set before the pop-up opens, as it
// supplies the price of that time.
TEST_F(WallsPanelTest, TrainNowSendsActionThreeWithTheGoldShown) {
    levelRow(2, WALL_LEVEL).effectvalue1 = 10;
    speedUpOffer(3600, 20);  // the gold shop prices the time
    auto panel = open();
    view(panel).onTrapTap(TRAP);
    auto page = summon();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->count(), 10u);
    EXPECT_EQ(page->timeText()->text(), "00:01:40");  // 10 s a trap
    nettest::LoopbackGameConnection server;
    tap(page->dispBtn);
    const auto sent = requests(server, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], std::make_pair(5086u, 3u));
    EXPECT_FALSE(summon());
}

// 100 s fall within the one offer of 3600 s for 20 gold, so the price is 20. At 19 the tap brings
// up a dialog and sends nothing; at exactly 20 the order goes out, so the comparison must let an
// equal amount through.
TEST_F(WallsPanelTest, TrainNowPricesTheTimeAndSendsNothingWhileTheGoldFallsShort) {
    levelRow(2, WALL_LEVEL).effectvalue1 = 10;
    speedUpOffer(3600, 20);
    game::CityData::player->cash = 19;
    auto panel = open();
    view(panel).onTrapTap(TRAP);
    auto page = summon();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->gold(), 20u);  // 100 s, covered by the hour's offer
    nettest::LoopbackGameConnection server;
    tap(page->dispBtn);
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->content()->text(), "tempWord347");
    EXPECT_TRUE(summon());
    // The dialog is closed and the same pop-up is used again: it survived the failed try, and the
    // raised cash counts at the next tap without reopening it.
    press(engine::JAlert::OK);
    game::CityData::player->cash = 20;
    tap(page->dispBtn);
    const auto sent = requests(server, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], std::make_pair(5086u, 3u));
}

// The opener is replaced by one that records its arguments, so the id shows which job was meant.
// The barracks job is there as a decoy.
TEST_F(WallsPanelTest, TheTrainingBarsSpeedUpOpensTheItemsForTheTrapJobOnly) {
    queue(70, 4, 7);
    auto traps = queue(71, 4, 8);
    std::vector<std::pair<game::UInt64, uint32_t>> opened;
    game::BuildingPanelOpeners::speedUpItems = [&](const game::UInt64& id, uint32_t sort) {
        opened.emplace_back(id, sort);
    };
    auto panel = open();
    auto& skin = view(panel);
    ASSERT_TRUE(skin.progress());
    tap(skin.progress()->addBtn());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], std::make_pair(traps->id, 201u));
    // The job gone before the bar was taken down: neither button acts.
    auto& list = *game::TimeQueueData::getInstance().timeList();
    // No queue event follows, so the bar still stands although its job is gone. Its buttons must
    // look the job up at the tap: the opener is not called again and no cancel question appears.
    list.erase(std::remove(list.begin(), list.end(), traps), list.end());
    tap(skin.progress()->addBtn());
    tap(skin.progress()->cannelBtn());
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_FALSE(dialog());
}

// The repair bar follows the same rule as the training bar, with a hospital job of the same type 7
// listed first as the decoy. Only the job of subtype 18 may be sped up from here.
TEST_F(WallsPanelTest, TheRepairBarsSpeedUpOpensTheItemsForTheRepairJobOnly) {
    research(80);
    damaged(TRAP, 30, 10);
    queue(80, 7, 17);
    auto repairJob = queue(81, 7, 18, 100, 30);
    std::vector<std::pair<game::UInt64, uint32_t>> opened;
    game::BuildingPanelOpeners::speedUpItems = [&](const game::UInt64& id, uint32_t sort) {
        opened.emplace_back(id, sort);
    };
    auto panel = open();
    auto& repair = repairTab(view(panel));
    ASSERT_TRUE(repair.repairing());
    tap(repair.progress()->addBtn());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], std::make_pair(repairJob->id, 201u));
    auto& list = *game::TimeQueueData::getInstance().timeList();
    list.erase(std::remove(list.begin(), list.end(), repairJob), list.end());
    tap(repair.progress()->addBtn());
    tap(repair.progress()->cannelBtn());
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_FALSE(dialog());
}

// 30 traps at 10 s take 300 s, which the offer of 3600 s for 20 gold covers. Sending empties the
// plan at once: time, gold and fees go to 0 and the three buttons lock until an answer comes. The
// tiles stay usable, unlike after a timed repair, which closes them.
TEST_F(WallsPanelTest, RepairNowSendsActionSixAndKeepsTheTilesOpen) {
    research(80);
    damaged(TRAP, 30);
    speedUpOffer(3600, 20);
    game::CityData::player->food = 1000;
    auto panel = open();
    auto& repair = repairTab(view(panel));
    tap(repair.totalQueueBtn());
    EXPECT_EQ(repair.timeText()->text(), "00:05:00");  // 30 traps at 10 s
    EXPECT_DOUBLE_EQ(repair.goldText()->value(), 20);
    ASSERT_TRUE(repair.immediatelyBtn()->enabled());
    nettest::LoopbackGameConnection server;
    tap(repair.immediatelyBtn());
    const auto sent = requests(server, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], std::make_pair(5091u, 6u));
    EXPECT_TRUE(repair.pending());
    EXPECT_TRUE(repair.tilesOpen());
    EXPECT_EQ(repair.timeText()->text(), "00:00:00");
    EXPECT_DOUBLE_EQ(repair.goldText()->value(), 0);
    EXPECT_EQ(repair.item()->ttList()[3]->text(), "0");
    for (const auto& button : {repair.totalQueueBtn(), repair.repairBtn(), repair.immediatelyBtn()})
        EXPECT_FALSE(button->enabled());
    // The flag alone would not show that a tile still reacts, so one is tapped and has to open its
    // pop-up while the request is pending.
    repair.onTileTap(0);
    EXPECT_TRUE(game::Suspend::getSuspendById("HospitalSummonPage"));
}

// A research type with no research started makes both kinds locked. The pop-up then offers a way
// to the academy, which works only once an academy stands.
TEST_F(WallsPanelTest, AKindWhoseResearchIsNotStartedLeadsToItsResearchCategory) {
    levelRow(2, WALL_LEVEL).effectvalue1 = 10;
    for (uint32_t id : {TRAP, TACTICAL}) {
        // The row is copied, changed and added again under its id, so the stored row is replaced
        // as a whole.
        auto row = *store->armyType.get(id);
        row.pretechtype = 99;
        store->armyType.add(id, row);
    }
    auto panel = open();
    view(panel).onTrapTap(TRAP);
    auto page = summon();
    ASSERT_TRUE(page && page->locked() && page->goBtn);
    EXPECT_FALSE(page->goBtn->enabled());  // no academy
    // The academy is recorded while no pop-up is open; the one opened next sets its button by the
    // new state.
    game::Suspend::closeAll();
    record(3, 3, 1, 1003);
    view(panel).onTrapTap(TACTICAL);
    page = summon();
    ASSERT_TRUE(page && page->goBtn);
    EXPECT_TRUE(page->goBtn->enabled());
    tap(page->goBtn);
    frame();
    auto tree = openPanel<game::AcdemyDeatilMediator>();
    ASSERT_TRUE(tree);
    // TACTICAL has function type 2, which leads to research category 7; an ordinary trap would
    // lead to 3.
    EXPECT_EQ(tree->treeView()->type(), 7u);
    EXPECT_FALSE(summon());
}

// The walk over the ids stops at the missing 5, so trap 6 stays hidden although it is an ordinary
// one. The tactical list is not built until its tab is selected, and has to be selected before its
// tiles can be read.
TEST_F(WallsPanelTest, TheListsTakeTheTrapsUpToTheFirstGapByFunctionType) {
    auto panel = open();
    auto& page = *view(panel).trapsPage();
    ASSERT_TRUE(page.ordinary()->isInited());
    EXPECT_FALSE(page.tactical()->isInited());
    ASSERT_EQ(page.ordinary()->list().size(), 1u);
    EXPECT_EQ(page.ordinary()->list()[0]->id(), TRAP);
    page.tabs()->setSelectedIndex(1);
    ASSERT_EQ(page.tactical()->list().size(), 1u);
    EXPECT_EQ(page.tactical()->list()[0]->id(), TACTICAL);
    EXPECT_EQ(game::WallSummonPage::researchCategory(2), 7u);
    EXPECT_EQ(game::WallSummonPage::researchCategory(1), 3u);
}

// The locked tab keeps its button in both cases: without an academy a tap gives a toast and the
// panel stays, with one it opens the research panel and closes this one. The academy is recorded
// while the tab is already shown, so the button looks for it at the tap.
TEST_F(WallsPanelTest, WithoutTheRepairResearchTheRepairTabIsLockedAndItsButtonLeadsToTheAcademy) {
    damaged(TRAP, 30);
    auto panel = open();
    auto& repair = repairTab(view(panel));
    EXPECT_FALSE(repair.isOpen());
    ASSERT_TRUE(repair.curing());
    EXPECT_EQ(repair.curing()->textField()->text(), "wallsSkin.walls1");
    ASSERT_TRUE(repair.curing()->button());
    EXPECT_FALSE(repair.totalQueueBtn()->enabled());
    tap(repair.curing()->button());
    EXPECT_EQ(toasts(), std::vector<std::string>{"wallsSkin.walls8"});
    record(3, 3, 1, 1003);  // an academy
    tap(repair.curing()->button());
    frame();
    EXPECT_TRUE(openPanel<game::AcdemyDeatilMediator>());
    EXPECT_FALSE(openPanel<game::WallsMediator>());
}

// In the tall room of an upright phone the lock leaves the fee header's banner on its own plates, as the
// short room leaves its strip: the header's total does not stand dimmed under the cover.
TEST_F(WallsPanelTest, OnAnUprightPhoneTheRepairLockCoversTheTabUnderItsFeeHeader) {
    damaged(TRAP, 30);
    useAspect(citypanel::kUprightPhone);
    auto panel = open();
    auto& repair = repairTab(view(panel));
    ASSERT_TRUE(repair.curing());
    const auto& total = repair.item()->tt1();
    ASSERT_TRUE(total);
    // The total's bounds are taken in the repair page's space so that they can be compared with
    // the cover's y. Half a pixel of rounding is allowed.
    EXPECT_GE(repair.curing()->y() + 0.5, total->getBounds(&repair).bottom());
}

// A timed repair sends action 5, clears the plan, locks the buttons and closes the tiles until the
// answer comes. A refusal has to undo all of this, or the tab would stay dead until it is opened
// again.
TEST_F(WallsPanelTest, TheRepairPlanSendsRepairAndARefusalLeavesAWorkingTab) {
    research(80);
    damaged(TRAP, 30);
    game::CityData::player->food = 1000;
    auto panel = open();
    auto& repair = repairTab(view(panel));
    ASSERT_TRUE(repair.isOpen());
    EXPECT_FALSE(repair.curing());
    EXPECT_EQ(repair.item()->probarTime()->text(), "30/500");
    tap(repair.totalQueueBtn());
    EXPECT_EQ(repair.chosenNum(), 30u);
    EXPECT_TRUE(repair.repairBtn()->enabled());
    nettest::LoopbackGameConnection server;
    tap(repair.repairBtn());
    const auto sent = requests(server, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], std::make_pair(5091u, 5u));
    EXPECT_TRUE(repair.pending());
    EXPECT_FALSE(repair.tilesOpen());
    EXPECT_EQ(repair.item()->ttList()[3]->text(), "0");
    for (const auto& button : {repair.totalQueueBtn(), repair.repairBtn(), repair.immediatelyBtn()})
        EXPECT_FALSE(button->enabled());
    // Refused: pending cleared, tiles open, the plan can be sent again.
    game::InterFaceManager::getInstance().update(&game::ICureRepairError::updateCureError);
    EXPECT_FALSE(repair.pending());
    EXPECT_TRUE(repair.tilesOpen());
    EXPECT_TRUE(repair.repairBtn()->enabled());
    repair.onTileTap(0);
    EXPECT_TRUE(game::Suspend::getSuspendById("HospitalSummonPage"));
}

// Completions are collected in a list so that a second one would show. The same repair notice is
// sent twice: with the hospital job alone it must start nothing, and with the wall's job listed it
// brings up the bar.
TEST_F(WallsPanelTest, TheRepairBarRunsOnItsOwnJobAndEndsOnceWithTheCompletion) {
    research(80);
    damaged(TRAP, 30, 10);
    std::vector<int> completions;
    auto listener = engine::Pools::eventDispatcher->addEventListener(
        game::EventType::CURE_WALL_COMPLETE, [&](rt::Event&) { completions.push_back(1); });
    auto panel = open();
    auto& repair = repairTab(view(panel));
    // A hospital job never starts it.
    queue(80, 7, 17);
    game::InterFaceManager::getInstance().update(&game::IWallCureRepair::updateWall, 1);
    EXPECT_FALSE(repair.repairing());
    queue(81, 7, 18, 100, 30);
    game::InterFaceManager::getInstance().update(&game::IWallCureRepair::updateWall, 1);
    ASSERT_TRUE(repair.repairing());
    ASSERT_TRUE(repair.curing());
    EXPECT_EQ(repair.curing()->textField()->text(), "wallsSkin.walls3");
    EXPECT_FALSE(repair.item()->probarTime()->visible());
    // 31 goes past the 30 left on the job. The frame after it lets the end take effect, and five
    // more later on must not raise the completion again.
    frame(31);
    frame(1);
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_FALSE(repair.repairing());
    EXPECT_FALSE(repair.curing());
    EXPECT_TRUE(repair.totalQueueBtn()->enabled());
    frame(5);
    EXPECT_EQ(completions.size(), 1u);
}

// Works like the refused cancel of a training job: the bar disappears when the request is sent,
// and the next queue event finds the job still listed and brings it back. This question is
// confirmed with OK, while the training one takes YES.
TEST_F(WallsPanelTest, ARefusedRepairCancelBringsTheRepairBarBack) {
    research(80);
    damaged(TRAP, 30, 10);
    queue(81, 7, 18, 100, 30);
    auto panel = open();
    auto& repair = repairTab(view(panel));
    ASSERT_TRUE(repair.repairing());
    nettest::LoopbackGameConnection server;
    tap(repair.progress()->cannelBtn());
    press(engine::JAlert::OK);
    // at() throws if nothing was sent, so an empty list fails the test instead of being read past
    // its end.
    EXPECT_EQ(requests(server, 1).at(0), std::make_pair(5082u, 6u));
    EXPECT_FALSE(repair.repairing());
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::MAIN_TIME_QUEUE_UPDATE);
    EXPECT_TRUE(repair.repairing());
}

// The lock's text and its button stand whole inside the cover, in the short rooms of the wide screens too.
TEST_F(WallsPanelTest, AtEverySizeTheRepairLocksTextAndButtonStandInsideItsCover) {
    damaged(TRAP, 30);
    for (const citypanel::Aspect& aspect : citypanel::kEverySize) {
        SCOPED_TRACE(std::string(aspect.code) + " " + std::to_string(int(aspect.width)));
        useAspect(aspect);
        auto panel = open();
        ASSERT_TRUE(panel);
        auto& repair = repairTab(view(panel));
        const auto& cover = repair.curing();
        ASSERT_TRUE(cover && cover->button());
        // The cover's dark layer, its first part: the text and button lie over it.
        const rt::Rectangle shown = cover->getChildAt(0)->getBounds(cover.get());
        const rt::Rectangle text = cover->textField()->getBounds(cover.get());
        const rt::Rectangle button = cover->button()->getBounds(cover.get());
        EXPECT_GE(text.y, shown.y - 0.5);
        EXPECT_LE(text.bottom(), button.y + 0.5);
        EXPECT_LE(button.bottom(), shown.bottom() + 0.5);
        // The panel lays itself out for the size it is opened at, so it is taken down and a frame
        // passes before the next size is set.
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

TEST_F(WallsPanelTest, BothTabsHoldARowOfTilesAndKeepTheirPartsApartAtEveryAspect) {
    research(80);
    held(TRAP, 120);
    damaged(TRAP, 30);
    queue(71, 4, 8);
    // Two parts are apart when one lies wholly to the left, right, above or below the other;
    // sharing an edge is fine. Both rectangles must be in stage coordinates, which is why the
    // bounds are taken with a null target.
    const auto apart = [](const rt::DisplayObject& a, const rt::Rectangle& b) {
        const rt::Rectangle r = a.getBounds(nullptr);
        return r.x >= b.x + b.width || r.y >= b.y + b.height || r.x + r.width <= b.x || r.y + r.height <= b.y;
    };
    for (const citypanel::Aspect& aspect : citypanel::kAspects) {
        SCOPED_TRACE(aspect.code);
        useAspect(aspect);
        auto panel = open();
        ASSERT_TRUE(panel);
        auto& skin = view(panel);
        const rt::Point origin = skin.container()->localToGlobal({0, 0});
        // The container's origin is converted to the stage, while its size is used as it is. The
        // checks against the room compare like with like as long as the container is not scaled.
        const rt::Rectangle room{origin.x, origin.y, double(skin.containerViewWidth()),
                                 double(skin.containerViewHeight())};
        // A scrolling list is measured by its view rectangle and not by its bounds, since what
        // counts is the window it shows on the stage and not the length of its content.
        const auto shownRect = [](const engine::JScrollContainer& list) {
            const rt::Point at = list.localToGlobal({0, 0});
            return rt::Rectangle{at.x, at.y, list.viewRect().width, list.viewRect().height};
        };
        // One pixel of slack on each side absorbs the rounding of positions.
        const auto inside = [&](const rt::DisplayObject& part) {
            const rt::Rectangle r = part.getBounds(nullptr);
            return r.x >= room.x - 1 && r.y >= room.y - 1 && r.x + r.width <= room.x + room.width + 1 &&
                   r.y + r.height <= room.y + room.height + 1;
        };
        // The training bar neither covers the tabs nor leaves the room.
        ASSERT_TRUE(skin.progress());
        for (const auto& tab : {skin.trapsTab(), skin.repairTab()}) {
            EXPECT_TRUE(inside(*tab));
            EXPECT_TRUE(apart(*skin.progress()->cannelBtn(), tab->getBounds(nullptr)));
        }
        const auto& traps = *skin.trapsPage()->ordinary();
        ASSERT_FALSE(traps.list().empty());
        // The window must be at least as high as one tile, so that a whole row can be seen without
        // scrolling.
        EXPECT_GE(traps.viewRect().height, traps.list()[0]->height());
        EXPECT_TRUE(apart(*skin.trapsTab(), shownRect(traps)));
        EXPECT_LE(shownRect(traps).y + shownRect(traps).height, room.y + room.height + 1);
        // The traps list is measured before this line, as the call switches the panel to the other
        // tab.
        auto& repair = repairTab(skin);
        const auto& list = *repair.list();
        ASSERT_FALSE(list.list().empty());
        EXPECT_GE(list.viewRect().height, list.list()[0]->height());
        const rt::Rectangle shown = shownRect(list);
        EXPECT_LE(shown.y + shown.height, room.y + room.height + 1);
        EXPECT_TRUE(apart(*skin.repairTab(), shown));
        EXPECT_TRUE(inside(*repair.item()));
        EXPECT_TRUE(apart(*repair.item()->probarTime(), shown));
        for (const auto& button : {repair.totalQueueBtn(), repair.repairBtn(), repair.immediatelyBtn()}) {
            EXPECT_TRUE(apart(*button, shown));
            EXPECT_TRUE(apart(*button, repair.item()->tt1()->getBounds(nullptr)));
            EXPECT_TRUE(inside(*button));
        }
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

// In the compact form the training bar and the repair tab share one strip, and the tab that is
// showing decides who gets it. The bar is dropped on leaving the traps tab and built anew on
// return, so a pointer to it must not be kept across a switch.
TEST_F(WallsPanelTest, CompactTheTrainingBarGivesTheStripToTheRepairTabAndComesBackOnTheTrapsTab) {
    queue(71, 4, 8);
    auto panel = open();
    auto& skin = view(panel);
    ASSERT_TRUE(skin.compact());
    ASSERT_TRUE(skin.progress());
    repairTab(skin);
    EXPECT_FALSE(skin.progress());
    // A queue change while the repair tab shows leaves the strip to it.
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::MAIN_TIME_QUEUE_UPDATE);
    EXPECT_FALSE(skin.progress());
    skin.tabs()->setSelectedIndex(game::WallsSkin::TRAPS_TAB);
    ASSERT_TRUE(skin.progress());
    // The list holds this one job, so its last entry is the training job put in above.
    EXPECT_EQ(skin.progress()->timeVo()->id, game::TimeQueueData::getInstance().timeList()->back()->id);
}

TEST_F(WallsPanelTest, BothTabsDrawAtTheTabletAndTheWideAspects) {
    research(80);
    held(TRAP, 120);
    held(TACTICAL, 40);
    damaged(TRAP, 30);
    damaged(TACTICAL, 6);
    game::CityData::player->food = 1000;
    queue(71, 4, 8);
    for (const char* code : {"43", "32", "169"}) {
        SCOPED_TRACE(code);
        const auto& aspect = citypanel::aspectOf(code);
        useAspect(aspect);
        // The pop-up layer is given the new stage size before the panel opens; otherwise the
        // training pop-up would be placed for the size of the pass before.
        game::Suspend::initilize(alerts, aspect.width, aspect.height);
        auto panel = open();
        ASSERT_TRUE(panel);
        frame();
        shoot(aspect, "walls-traps");
        view(panel).onTrapTap(TACTICAL);
        frame();
        shoot(aspect, "walls-training-popup");
        game::Suspend::closeAll();
        frame();
        auto& repair = repairTab(view(panel));
        tap(repair.totalQueueBtn());
        frame();
        shoot(aspect, "walls-repair");
        auto job = queue(81, 7, 18, 100, 30);
        // The job is handed to the page directly, so the repair bar can be drawn without a request
        // or a notice.
        repair.showProgress(job);
        frame();
        shoot(aspect, "walls-repairing");
        auto& list = *game::TimeQueueData::getInstance().timeList();
        // The training job is queued once before the loop and stays for all sizes, but the repair
        // job is made on each pass. Left in the list, it would have the next size open with a
        // repair already running and the plan could not be drawn.
        list.erase(std::remove(list.begin(), list.end(), job), list.end());
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

}  // namespace

namespace {

// The trap grids over configurations of their own: which rows each shows, and the counts summed.
TEST_F(WallsPanelTest, TheTrapGridsWalkTheIdsFromTwoAndFilterByFunctionType) {
    struct Row {
        uint32_t id, original, function;
    };
    struct Case {
        const char* name;
        std::vector<Row> rows;
        std::vector<uint32_t> ordinary, tactical;
        uint32_t ordinaryTotal, tacticalTotal;
    };
    // Each trap is held id × 10 times, so a total tells which rows were counted. In the second
    // case row 2 gives 20 and row 3 gives 30; in the third, rows 2 and 3 give 50 in the ordinary
    // list and row 2 alone gives 20 in the tactical one.
    const std::vector<Case> cases = {
        {"no trap rows", {{1, 1, 1}, {2, 2, 1}, {3, 3, 2}}, {}, {}, 0, 0},
        // Row 1 is only measured, and the gap at 4 hides row 5.
        {"ids 1, 2, 3, 5", {{1, 4, 1}, {2, 4, 1}, {3, 4, 2}, {5, 4, 1}}, {2}, {3}, 20, 30},
        // A trap of neither function type shows in both lists and counts in both.
        {"a third function type", {{1, 1, 1}, {2, 4, 3}, {3, 4, 1}}, {2, 3}, {2}, 50, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows and held counts of the pass before are both cleared, as are the fixture's own; a
        // leftover row could close a gap that a case needs.
        store->armyType.clear();
        game::ArmyInfoData::getInstance().dataDispose();
        for (const Row& row : c.rows) {
            army(row.id, row.original, row.function);
            held(row.id, int32_t(row.id * 10));
        }
        game::WallsTabPage ordinary(600, 300);
        game::WallsTacticalTabPage tactical(600, 300);
        // Counting before the grid is built only clears the total.
        ordinary.update();
        EXPECT_EQ(ordinary.totalNum(), 0u);
        EXPECT_TRUE(ordinary.list().empty());
        // The two grids are of different classes, and the casts give the braced list the one
        // element type it needs.
        for (auto* page :
             {static_cast<game::ArmyTileGrid*>(&ordinary), static_cast<game::ArmyTileGrid*>(&tactical)})
            page->initView();
        std::vector<uint32_t> ordinaryIds, tacticalIds;
        for (const auto& tile : ordinary.list()) ordinaryIds.push_back(tile->id());
        for (const auto& tile : tactical.list()) tacticalIds.push_back(tile->id());
        EXPECT_EQ(ordinaryIds, c.ordinary);
        EXPECT_EQ(tacticalIds, c.tactical);
        EXPECT_EQ(ordinary.totalNum(), c.ordinaryTotal);
        EXPECT_EQ(tactical.totalNum(), c.tacticalTotal);
        // Tiles four to a row, the first a gap in from the left and 15 down.
        if (!ordinary.list().empty()) {
            const auto& first = *ordinary.list()[0];
            const double tileWidth = first.skin()->width();
            // The width left over by four tiles is split into five gaps and cut to a whole number.
            // With tiles 131 wide it would be (600 - 524) / 5 = 15.2, hence 15.
            const double gap = double(int64_t((600 - 4 * tileWidth) / 5));
            EXPECT_EQ(first.x(), gap);
            EXPECT_EQ(first.y(), game::WallsTabPage::TOP);
        }
        ordinary.dispose();
        tactical.dispose();
    }
}

// A status of 1 means that the recorded level is still being researched, so the finished level is
// one lower. Level 1 running has nothing finished and stays closed, while level 2 running means
// that level 1 is done and the list is open.
TEST_F(WallsPanelTest, TheRepairListOpensOnlyOnceTheFirstLevelOfResearch80HasFinished) {
    struct Case {
        const char* name;
        bool record;
        uint32_t level, status;
        bool open;
    };
    for (const Case& c :
         {Case{"no record", false, 0, 0, false}, Case{"its first level running", true, 1, 1, false},
          Case{"its first level done", true, 1, 0, true},
          Case{"its second level running", true, 2, 1, true}}) {
        SCOPED_TRACE(c.name);
        // Cleared on each pass, so that "no record" really has none and a case does not find the
        // record of the one before.
        game::TechInfoData::getInstance().dataDispose();
        if (c.record) {
            auto vo = std::make_shared<game::TechItemVo>();
            vo->id = game::WallTechStaticType::Wall_hospital_trainning_start;
            vo->level = c.level;
            vo->status = c.status;
            game::TechInfoData::getInstance().createTechList().push_back(vo);
        }
        EXPECT_EQ(game::WallTechStaticType::judgeTechOpenBo(80), c.open);
    }
}

// Filling the gap at 5 and adding 7 to 30 makes one unbroken run of ids. The ordinary list then
// has 27 tiles in seven rows, enough to scroll in a page 200 high.
TEST_F(WallsPanelTest, ADragThatStartsOnATrapTileRaisesNoTap) {
    for (uint32_t id = 7; id <= 30; ++id) army(id, 4, 1);
    army(5, 4, 1);
    testsupport::TouchDriver driver(600, 400);
    auto page = std::make_shared<game::WallsTabPage>(580, 200);
    driver.stage()->addChild(page);
    page->initView();
    std::vector<uint32_t> tapped;
    auto listener = page->addEventListener(game::JNameItem::CILCK, [&](rt::Event& e) {
        // The pointer form of any_cast gives null for other data, so an event without a Tap is
        // passed over instead of throwing.
        if (const auto* tap = std::any_cast<game::BarbackItem::Tap>(&e.data())) tapped.push_back(tap->id);
    });
    const auto& tile = page->list()[0];
    const double x = tile->x() + tile->width() / 2, y = tile->y() + tile->height() / 2;
    driver.drag(x, y + 60, y - 40);
    // The list may glide on after the finger is lifted. The loop waits for it to rest, but for 600
    // frames at the most, so a list that never stops cannot hang the test.
    for (int i = 0; i < 600 && page->isScrolling(); ++i) driver.frame();
    EXPECT_TRUE(tapped.empty());
    // Back at the top, the first tile lies under the point worked out before the drag. The tap
    // that follows shows that the listener does hear taps, without which the empty list above
    // would prove nothing.
    page->setVerticalScrollPosition(0);
    driver.frames(5);
    driver.tap(x, y);
    EXPECT_EQ(tapped, (std::vector<uint32_t>{TRAP}));
    page->dispose();
}

}  // namespace

namespace {

// The header is built by itself, without the panel, so its layout and fee cells can be checked
// whatever room the tabs would leave it. Cells keep the order of the list given to showFees: 120
// goes to cell 0 and 45 to cell 3.
TEST_F(WallsPanelTest, TheRepairHeadersFeeCellsGoBackToZeroWhenARepairIsSent) {
    game::WallHospitalItemPage header(600, game::HospitalFeeBlock::Title::Banner);
    // The header is as high as its background, which the banner form draws first.
    auto background = std::dynamic_pointer_cast<rt::Image>(header.getChildAt(0));
    ASSERT_TRUE(background);
    EXPECT_DOUBLE_EQ(header.getHeight(), background->height());
    EXPECT_DOUBLE_EQ(header.getHeight(),
                     game::HospitalFeeBlock::heightFor(game::HospitalFeeBlock::Title::Banner));
    // The bar under the strip's left end, the chosen total under its right end, both under the cells.
    const auto& bar = header.probarTime();
    const auto& total = header.tt1();
    EXPECT_DOUBLE_EQ(bar->x(), game::HospitalFeeBlock::SIDE);
    EXPECT_DOUBLE_EQ(total->x() + total->width(), 600 - game::HospitalFeeBlock::SIDE);
    EXPECT_LT(bar->x() + bar->width(), total->x());
    EXPECT_GT(bar->y(), header.ttList()[0]->y() + header.ttList()[0]->height() - 1);
    // Before a capacity is given the bar reads 0 of 0, and it must do so without a division by
    // zero showing up in its text.
    EXPECT_EQ(bar->text(), "0/0");
    // Its picture on the stage: the panel shows this form only where the tabs leave it the room.
    auto shown = std::make_shared<game::WallHospitalItemPage>(600, game::HospitalFeeBlock::Title::Banner);
    shown->setX(20);
    shown->setY(20);
    // These numbers only fill the picture; the checks on the cells below use the first header,
    // which is never put on the stage.
    shown->showFees({1200, 300, 0, 450, 90});
    shown->setCapacity(12, 500);
    shown->showChosen(12);
    windows->addChild(shown);
    shoot(citypanel::kAspects.front(), "walls-repair-header");
    shown->removeFromParent(true);
    header.showFees({120, 30, 0, 45, 9});
    EXPECT_EQ(header.ttList()[0]->text(), "120");
    EXPECT_EQ(header.ttList()[3]->text(), "45");
    // Resets the text of all the fee cells in one call, as is needed when a repair has been sent
    // and its plan no longer applies.
    header.changeTTlist();
    for (const auto& cell : header.ttList()) EXPECT_EQ(cell->text(), "0");
    header.dispose();
}

// A page wider than the header's background leaves it centred: the cells, the bar and the chosen total stay
// inside its frame.
TEST_F(WallsPanelTest, TheRepairHeadersPartsStayInsideItsBackgroundOnAWidePage) {
    // Runs from the width used elsewhere in these tests to a clearly wider page, where parts
    // placed from the page's edges would end up outside the centred background.
    for (double width : {600.0, 614.0, 720.0}) {
        SCOPED_TRACE(width);
        game::WallHospitalItemPage header(width, game::HospitalFeeBlock::Title::Banner);
        auto background = std::dynamic_pointer_cast<rt::Image>(header.getChildAt(0));
        ASSERT_TRUE(background);
        const double left = background->x(), right = background->x() + background->width();
        const auto inside = [&](const rt::DisplayObject& part, const char* what) {
            // Bounds are taken in the header's space, the same one in which the background's x is
            // given, so cells nested deeper are compared correctly too.
            const rt::Rectangle at = part.getBounds(&header);
            EXPECT_GE(at.left() + 0.5, left) << what;
            EXPECT_LE(at.right(), right + 0.5) << what;
        };
        for (const auto& cell : header.ttList()) inside(*cell, "a fee cell");
        inside(*header.probarTime(), "the bar");
        inside(*header.tt1(), "the chosen total");
        header.dispose();
    }
}

}  // namespace
