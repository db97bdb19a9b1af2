// The march queue: its count and empty text, each row's texts and four
// buttons by march type and state, its time and gathering bars, and what
// each button does.

#include <gtest/gtest.h>

#include "game/data/type/CdFlag.h"

#include "engine/manager/ButtonCoolDownManager.h"

#include "MarchSetUpFixture.h"
#include "engine/display/JButton.h"
#include "engine/display/JFlashText.h"
#include "engine/display/JImage.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/customUI/alert/UseItenPrompt.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/data/vo/CityDataFull.h"
#include "game/data/vo/march/MapMarchDataReceiveVo.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/item/view/UseItemList.h"
#include "game/module/item/view/UseItemMediator.h"
#include "game/module/item/view/UseItemRender.h"
#include "game/module/item/view/UseItemSkin.h"
#include "game/module/map/country/events/CountryMarchEvent.h"
#include "game/module/map/country/net/MapMarchDisappare.h"
#include "game/module/map/country/view/buildUI/ArmyDetailSuspendRender.h"
#include "game/module/map/country/view/buildUI/ArmyMarchingItem.h"
#include "game/module/map/country/view/buildUI/ArmyMarchingList.h"
#include "game/module/map/country/view/buildUI/ArmyMarchingMediator.h"
#include "game/module/map/country/view/buildUI/ArmyMarchingSkin.h"
#include "game/module/map/country/view/buildUI/MapMarchingRender.h"
#include "game/module/warRoom/view/WarRoomMediator.h"
#include "runtime/controls/ControlEvents.h"

namespace {

using game::UInt64;

// Drives the march queue panel from marches put straight into the owner store. A March lists the
// values of one case; own() turns it into the game's record, openQueue() opens the panel through
// the event bus, and row() picks the view to read or tap. Effects are read back as sent bytes,
// open panels and the points collected in gone. The marches, the kingdom on view and the open
// pop-ups are global state, so SetUp() resets the first two and the tests close what would cover
// the next tap.
struct March {
    // These three have no default, so a case must name them. Types in the cases: 1 scout, 2
    // resource aid, 3 gathering, 4 attack, 6 reinforcement, 7 rally, 8 hero escape, 9 checkpoint.
    // States: 1 going, 2 returning, 3 staying, 4 fighting.
    uint32_t id, type, state;
    // The meaning of the first two depends on the type. For a gathering param1 is the speed in
    // ten-thousandths per second and param2 the amount to gather; for a rally param1 = 1 marks the
    // own one and param2 = 1 a joined one that is locked.
    uint32_t param1 = 0, param2 = 0, troops = 10;
    // Kingdom 12 is the player's own as set in SetUp(), so a case names another one only to be
    // foreign.
    uint32_t general = 0, kingdom = 12;
    uint32_t x = 100, y = 200;
    int64_t started = 0;  // seconds before now
};

class MarchQueueTest : public marchsetup::MarchSetUpFixture {
protected:
    void SetUp() override {
        MarchSetUpFixture::SetUp();
        // A skip in the base SetUp() returns only from that method, so it has to be asked for here
        // before the city data is touched.
        if (IsSkipped()) return;
        // The store is shared by the whole process; marches of an earlier test would add rows and
        // shift the indexes.
        game::MarchOwnerData::getInstance().clear();
        // The player's present and former kingdom and the one on view start out equal, so a test
        // that needs a foreign view changes only curServerGroup.
        game::CityData::player->serverGroup = 12;
        game::CityData::player->oldServerGroup = 12;
        game::CountryData::getInstance().curServerGroup = 12;
        // The name holds a tag on purpose: the rows show it in HTML text and must escape it.
        game::CityData::cityDataFull->cityName = "Ana<b>";
        // The march list opens the war room as a tapped city slot does.
        game::WarRoomMediator::registerPanel();
        // The listener captures this, so it must end before the fixture does; _on holds it, and
        // TearDown() drops it.
        _on = engine::Pools::eventDispatcher->addEventListener(
            game::CountryMarchEvent::GOTO_ISO_POS, [this](rt::Event& e) {
                // The pointer form of any_cast gives null for data of another type, so such an
                // event is passed over instead of throwing.
                if (auto* p = std::any_cast<rt::Point>(&e.data())) gone.push_back(*p);
            });
    }
    // Google Test calls this after a skipped SetUp() too; replacing an empty listener and clearing
    // the store do no harm then. The base goes last, in reverse of SetUp().
    void TearDown() override {
        _on = rt::ScopedListener();
        game::MarchOwnerData::getInstance().clear();
        MarchSetUpFixture::TearDown();
    }
    // Adds keys to the base language by cutting off its closing tag, appending and closing again.
    // The cut goes by length, so the tag must be the very end of the text.
    std::string languageXml() const override {
        std::string xml = languageOfKeys();
        xml.resize(xml.size() - std::string("</language>").size());
        std::vector<std::string> keys = {"march", "map.army", "map.cannel", "Z_KXY", "goCheckPoint"};
        // Both loops include their upper bound, which gives "map.word4" to "map.word17" and
        // "tempWord37" to "tempWord44".
        for (int i = 4; i <= 17; ++i) keys.push_back("map.word" + std::to_string(i));
        for (int i = 37; i <= 44; ++i) keys.push_back("tempWord" + std::to_string(i));
        return xml + marchsetup::keysXml(keys) + "</language>";
    }
    // Stores the march and returns its record, so that a test can set further fields, as the
    // follow pop-up's test does with the owner.
    static std::shared_ptr<game::MapMarchDataReceiveVo> own(const March& m) {
        auto vo = std::make_shared<game::MapMarchDataReceiveVo>();
        vo->i64MarchID = UInt64(m.id, 0);
        vo->sMarchType = m.type;
        vo->cMarchState = m.state;
        vo->nParam1 = m.param1;
        vo->nParam2 = m.param2;
        vo->nParam3 = m.troops;
        vo->sWarriorType = m.general;
        vo->nServerGroup = m.kingdom;
        vo->sTargetPosX = m.x;
        vo->sTargetPosY = m.y;
        // Counted back from the fixed test time: started = 10 gives a march already ten seconds
        // old, and setNow() can then age it further.
        vo->nStartTime = uint32_t(citypanel::kNow - m.started);
        game::MarchOwnerData::getInstance().add(vo);
        return vo;
    }
    // Opens the panel by the ADD_PANEL event and returns its skin, or null if it did not open.
    // Once the panel has closed, a new call is needed, as the old skin no longer belongs to an
    // open panel.
    std::shared_ptr<game::ArmyMarchingSkin> openQueue() {
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          game::PanelClass::of<game::ArmyMarchingMediator>());
        auto open = openPanel<game::ArmyMarchingMediator>();
        return open ? open->view() : nullptr;
    }
    // Rows stand in the order in which own() added the marches, not by id. The result is null if
    // there is no such row.
    static std::shared_ptr<game::ArmyMarchingItem> row(const game::ArmyMarchingSkin& skin, int index) {
        return std::dynamic_pointer_cast<game::ArmyMarchingItem>(skin.list()->getItemByIndex(index));
    }
    // Asks the game's own rule for the limit, so the tests do not depend on its value.
    static std::string limit() { return std::to_string(game::CityLogic::getMaxWalkCount()); }

    // The map points that the panel asked to go to, oldest first.
    std::vector<rt::Point> gone;

private:
    rt::ScopedListener _on;
};

TEST_F(MarchQueueTest, TheCountShowsOwnMarchesOutOfTheLimitAndTheEmptyTextFollowsTheLastRemoval) {
    own({.id = 1, .type = 4, .state = 1});
    own({.id = 2, .type = 3, .state = 3});
    own({.id = 3, .type = 1, .state = 2});
    auto skin = openQueue();
    ASSERT_TRUE(skin);
    EXPECT_EQ(openPanel<game::ArmyMarchingMediator>()->panel()->titleText()->text(), "march");
    EXPECT_EQ(skin->countText()->text(), "3/" + limit());
    EXPECT_EQ(skin->list()->datas().size(), 3u);
    EXPECT_FALSE(skin->emptyText()->visible());

    own({.id = 4, .type = 4, .state = 1});  // an addition waits for the next refresh
    EXPECT_EQ(skin->countText()->text(), "3/" + limit());
    for (const char* id : {"1", "2", "3", "4"}) {
        // The store is changed first and the panel told afterwards. The message passed on is
        // empty, so the new count can come only from the store.
        game::MarchOwnerData::getInstance().remove(id);
        skin->disappareOwnerMarch(game::MapMarchDisappareReceiveVo());
    }
    EXPECT_EQ(skin->countText()->text(), "0/" + limit());
    EXPECT_TRUE(skin->emptyText()->visible());
}

TEST_F(MarchQueueTest, RowTextsAndButtonsFollowTheMarchsTypeAndState) {
    // The array follows the button order: recall or cancel, troops, go to the target, speed-up or
    // war room. The texts first and fourth belong to buttons 0 and 3 and are compared only while
    // these are shown.
    struct Case {
        const char* name;
        March march;
        std::string state;
        std::array<bool, 4> shown;
        std::string first, fourth;
        bool firstEnabled;
        std::string where;
    };
    // What the cases fix: the first button is hidden on a march that returns or fights, the second
    // for types 1, 2, 8 and 9, and the fourth while a march stays or fights, except for a rally.
    // The third is shown throughout. Texts appear as their keys, so "tempWord38map.word13" is two
    // keys joined.
    const std::vector<Case> cases = {
        {"attack going",
         {.id = 1, .type = 4, .state = 1},
         "tempWord38map.word13",
         {true, true, true, true},
         "map.word7",
         "map.word9",
         true,
         "map.word6Z_KXY:12 :100 :200"},
        {"attack returning",
         {.id = 1, .type = 4, .state = 2},
         "tempWord38map.word13map.word14",
         {false, true, true, true},
         "map.word7",
         "map.word9",
         true,
         "map.word6"},
        {"gathering",
         {.id = 1, .type = 3, .state = 3, .param1 = 10000, .param2 = 100},
         "tempWord41",
         {true, true, true, false},
         "map.word11",
         "map.word9",
         true,
         "map.word5"},
        {"staying reinforcement",
         {.id = 1, .type = 6, .state = 3},
         "tempWord44",
         {true, true, true, false},
         "map.word11",
         "map.word9",
         true,
         "map.word15"},
        {"own rally waiting",
         {.id = 1, .type = 7, .state = 3, .param1 = 1},
         "tempWord42",
         {true, true, true, true},
         "map.cannel",
         "speedUp.type4",
         true,
         "map.word15"},
        {"joined rally locked",
         {.id = 1, .type = 7, .state = 3, .param2 = 1},
         "tempWord42",
         {true, true, true, true},
         "map.word11",
         "map.word9",
         false,
         "map.word15"},
        {"fighting",
         {.id = 1, .type = 4, .state = 4},
         "map.word12",
         {false, true, true, false},
         "map.word7",
         "map.word9",
         true,
         "map.word6"},
        {"scout",
         {.id = 1, .type = 1, .state = 1},
         "tempWord39map.word13",
         {true, false, true, true},
         "map.word7",
         "map.word9",
         true,
         "map.word6"},
        {"resource aid",
         {.id = 1, .type = 2, .state = 1},
         "tempWord40map.word13",
         {true, false, true, true},
         "map.word7",
         "map.word9",
         true,
         "map.word6"},
        {"hero escape",
         {.id = 1, .type = 8, .state = 1},
         "tempWord43map.word13",
         {true, false, true, true},
         "map.word7",
         "map.word9",
         true,
         "map.word6"},
        {"checkpoint",
         {.id = 1, .type = 9, .state = 1},
         "goCheckPointmap.word13",
         {true, false, true, true},
         "map.word7",
         "map.word9",
         true,
         "map.word6"},
        {"another kingdom's march",
         {.id = 1, .type = 4, .state = 1, .kingdom = 5},
         "tempWord38map.word13",
         {true, true, true, true},
         "map.word7",
         "map.word9",
         true,
         "map.word6Z_KXY:5 :100 :200"},
    };
    auto skin = openQueue();
    ASSERT_TRUE(skin);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store is emptied so that the case's march is again at index 0 and the row left from
        // the case before has to take on its values.
        game::MarchOwnerData::getInstance().clear();
        own(c.march);
        skin->update();  // the same row view shows each march in turn
        auto item = row(*skin, 0);
        ASSERT_TRUE(item);
        const std::string& info = item->infoText()->htmlText();
        // The brackets around the state demand the whole text between two tags; without them
        // "tempWord38map.word13" would also be found in the longer text of a returning attack.
        EXPECT_NE(info.find(">" + c.state + "<"), std::string::npos) << info;
        EXPECT_NE(info.find("map.word4Ana&lt;b&gt;"), std::string::npos) << info;
        EXPECT_NE(info.find(c.where), std::string::npos) << info;
        EXPECT_EQ(item->troopText()->text(), "map.army:10");
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(item->button(i)->visible(), c.shown[i]) << "button " << i;
        if (c.shown[0]) {
            EXPECT_EQ(item->button(0)->text(), c.first);
        }
        if (c.shown[3]) {
            EXPECT_EQ(item->button(3)->text(), c.fourth);
        }
        // Checked for hidden buttons too: the fighting march comes right after the locked rally,
        // so the lock must have been lifted when the row was filled again.
        EXPECT_EQ(item->button(0)->enabled(), c.firstEnabled);
        EXPECT_EQ(item->isRally(), c.march.type == 7);
    }
}

// General 101 has a table row and 999 has none. The second march must still show its state and
// buttons, and its text moves left into the place of the portrait.
TEST_F(MarchQueueTest, AGeneralWithoutATableRowLosesOnlyItsPortrait) {
    own({.id = 1, .type = 4, .state = 1, .general = 101});
    own({.id = 2, .type = 6, .state = 3, .general = 999});
    auto skin = openQueue();
    ASSERT_TRUE(skin);
    auto known = row(*skin, 0), unknown = row(*skin, 1);
    ASSERT_TRUE(known && unknown);
    EXPECT_TRUE(known->portrait()->visible());
    EXPECT_FALSE(unknown->portrait()->visible());
    EXPECT_NE(unknown->infoText()->htmlText().find("tempWord44"), std::string::npos);
    EXPECT_EQ(unknown->button(0)->text(), "map.word11");
    EXPECT_LT(unknown->infoText()->x(), known->infoText()->x());
}

TEST_F(MarchQueueTest, AMovingBarFollowsItsQueueAndAGatheringBarCountsWhatIsGathered) {
    own({.id = 7, .type = 4, .state = 1});
    // 20000 ten-thousandths are 2 per second, so 100 take 50 seconds; ten seconds after the start
    // 20 are gathered.
    own({.id = 8, .type = 3, .state = 3, .param1 = 20000, .param2 = 100, .started = 10});
    auto skin = openQueue();
    ASSERT_TRUE(skin);
    auto moving = row(*skin, 0), gathering = row(*skin, 1);
    ASSERT_TRUE(moving && gathering);
    EXPECT_FALSE(moving->bar()->visible()) << "no queue yet";
    // The job's target id 7 ties it to the march. Of 100 seconds 40 are left, which the bar shows
    // as 60 passed.
    job(7, 100, 40, 5);
    // Adding the job alone does not show the bar; the row looks for its queue again on this event.
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::MAIN_TIME_QUEUE_UPDATE);
    EXPECT_TRUE(moving->bar()->visible());
    EXPECT_EQ(moving->bar()->totalTime(), 100u);
    EXPECT_EQ(moving->bar()->passTime(), 60);

    EXPECT_TRUE(gathering->bar()->visible());
    EXPECT_EQ(gathering->bar()->totalTime(), 50u);
    EXPECT_EQ(gathering->bar()->textField()->text(), "20/100");
    // Fifteen seconds at 2 per second give 30 of 100, so the text follows the clock and not a
    // count of frames.
    setNow(citypanel::kNow + 5);
    frame();
    EXPECT_EQ(gathering->bar()->textField()->text(), "30/100");
    EXPECT_DOUBLE_EQ(gathering->bar()->progress(), 0.3);
    for (int i = 0; i < 500; ++i) frame();
    EXPECT_FALSE(gathering->bar()->visible()) << "its running time has passed";
    EXPECT_FALSE(moving->bar()->visible()) << "its remaining time reached 0";
}

TEST_F(MarchQueueTest, AReusedRowShowsOnlyTheBarOfItsNewMarch) {
    own({.id = 8, .type = 3, .state = 3, .param1 = 20000, .param2 = 100, .started = 10});
    own({.id = 7, .type = 4, .state = 1});  // no queue yet
    // A speed of 0 would divide by zero when the running time is worked out, so no bar may start.
    own({.id = 9, .type = 3, .state = 3, .param1 = 0, .param2 = 100});
    // Begun 100 seconds ago with 50 needed, so nothing is left to run.
    own({.id = 6, .type = 3, .state = 3, .param1 = 20000, .param2 = 100, .started = 100});  // gathered
    auto skin = openQueue();
    ASSERT_TRUE(skin);
    auto reused = row(*skin, 0);
    ASSERT_TRUE(reused);
    ASSERT_TRUE(reused->bar()->visible());
    ASSERT_EQ(reused->bar()->textField()->text(), "20/100");
    for (uint32_t position : {1u, 2u, 3u}) {
        // Position 0 is set first in each round, so a running gathering is what the next position
        // has to stop. The cast matters: std::any would hold a plain 0 as an int, not as the
        // uint32_t used here.
        reused->setData(std::any(uint32_t(0)));
        ASSERT_TRUE(reused->bar()->running());
        reused->setData(std::any(position));
        // Five seconds on, a count left running from the first march would read 30/100, which the
        // checks below rule out.
        setNow(citypanel::kNow + 5);
        frame();
        EXPECT_FALSE(reused->bar()->running()) << position;
        EXPECT_NE(reused->bar()->textField()->text(), "30/100")
            << position << ": the gathering's count goes on";
        EXPECT_NE(reused->bar()->textField()->text(), "20/100") << position;
        EXPECT_DOUBLE_EQ(reused->bar()->progress(), 0) << position;
        // For the finished gathering at position 3 the test leaves open whether the bar is
        // visible; it only must not run.
        if (position != 3) {
            EXPECT_FALSE(reused->bar()->visible()) << position;
        }
        // Sets the clock back so that the next round starts from the same 20/100.
        setNow(citypanel::kNow);
    }
    // A row whose position has no march keeps nothing of the one before.
    reused->setData(std::any(uint32_t(0)));
    // Only four marches are stored, so position 9 is past the end; the row must drop both bar and
    // march id.
    reused->setData(std::any(uint32_t(9)));
    EXPECT_FALSE(reused->bar()->visible());
    EXPECT_FALSE(reused->id64March());
}

TEST_F(MarchQueueTest, TheButtonsRecallCancelShowTroopsGoAndSpeedUp) {
    own({.id = 1, .type = 4, .state = 1, .x = 30, .y = 40});
    own({.id = 2, .type = 3, .state = 3, .x = 31, .y = 41});
    own({.id = 3, .type = 7, .state = 3, .param1 = 1});
    // Lets the go-to button show that it brings the view back to kingdom 12 as well as moving it.
    game::CountryData::getInstance().curServerGroup = 9;  // a foreign kingdom on view
    game::Suspend::initilize(std::make_shared<rt::Sprite>(), 1136, 640);
    auto skin = openQueue();
    ASSERT_TRUE(skin);
    // Discards what was sent while opening, so that the count below covers the taps alone.
    sent();

    tap(row(*skin, 0)->button(0));  // a moving march: the recall prompt
    EXPECT_TRUE(engine::JAlert::getAlertById(game::UseItenPrompt::RENDER_ID));
    // Drops the prompt unanswered; no recall is sent for this march, and the next tap reaches the
    // list.
    engine::JAlert::resetForTests();
    tap(row(*skin, 1)->button(0));  // a staying march: recalled at once
    // Its answer ends the request lock on the rows' buttons.
    engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(game::CdFlag::RECALL);
    tap(row(*skin, 2)->button(0));  // the own rally: cancelled
    tap(row(*skin, 1)->button(1));  // the troops of a gathering march
    auto bodies = sent();
    // Four taps but three messages: the moving march only raised its prompt.
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(countOperate({bodies[0]}, 2), 1u);
    // The message number is stored low byte first: 5214 arrives as 0x5E, 0x14.
    EXPECT_EQ(bodies[1][0] | bodies[1][1] << 8, 5214);
    EXPECT_EQ(bodies[1][2] | bodies[1][3] << 8, 12);
    EXPECT_EQ(countOperate({bodies[2]}, 5), 1u);
    game::Suspend::closeAll();  // the troops pop-over covers the list until a touch outside closes it

    tap(row(*skin, 1)->button(2));  // go to a staying march's target, back in the own kingdom
    EXPECT_EQ(game::CountryData::getInstance().curServerGroup, 12u);
    ASSERT_FALSE(gone.empty());
    EXPECT_EQ(gone.back(), (rt::Point{31, 41}));
    EXPECT_EQ(busEvents.back(), "remove_all_panel");
    EXPECT_FALSE(openPanel<game::ArmyMarchingMediator>());

    // The go-to button closed the panel, so the queue is opened again for a new skin.
    skin = openQueue();
    tap(row(*skin, 0)->button(3));  // a moving march: the speed-up items
    auto items = openPanel<game::UseItemMediator>();
    ASSERT_TRUE(items);
    closeByBack(items);
    skin = openQueue();
    ASSERT_TRUE(skin);
    tap(row(*skin, 2)->button(3));  // the own rally: the war room
    EXPECT_TRUE(openPanel<game::WarRoomMediator>());
}

TEST_F(MarchQueueTest, TheTroopsButtonOpensThePopUpThatItsMarchsAnswerFills) {
    own({.id = 2, .type = 3, .state = 3});
    game::Suspend::initilize(std::make_shared<rt::Sprite>(), 1136, 640);
    auto skin = openQueue();
    ASSERT_TRUE(skin);
    sent();
    tap(row(*skin, 0)->button(1));
    EXPECT_EQ(countOperate(sent(), 5), 1u) << "the troops are asked for";
    auto suspend = game::Suspend::getSuspendById(game::ArmyDetailSuspendRender::NAME);
    ASSERT_TRUE(suspend);
    auto detail = std::dynamic_pointer_cast<game::ArmyDetailSuspendRender>(suspend->itemRender());
    ASSERT_TRUE(detail);
    // Answers with action 5 for the given march; each pair is a troop kind and its number.
    auto answer = [](uint32_t march, const std::vector<std::pair<uint32_t, uint32_t>>& troops) {
        receive(5207, marchsetup::operateBody(5, 3, 0, 0, 0, 0, UInt64(march, 0), UInt64(), troops));
    };
    // The pop-up must compare the march id, or it would fill with the wrong troops and count as
    // inited.
    answer(9, {{1, 30}});  // another march's troops
    EXPECT_FALSE(detail->inited());
    answer(2, {{1, 30}, {2, 12}});
    ASSERT_TRUE(detail->inited());
    // The total adds the kinds, 30 + 12, while the list keeps one entry for each.
    EXPECT_EQ(detail->totalText(), "42");
    EXPECT_EQ(detail->list()->datas().size(), 2u);
}

// The follow pop-up's speed-up and the queue row's open the same item panel:
// on the march's own queue, found by the march id, whose use sends that queue's speed-up.
TEST_F(MarchQueueTest, TheFollowPopUpsSpeedUpUsesAnItemOnTheMarchsQueue) {
    speedUpOffer(300, 10, 400010, 202);
    auto march = own({.id = 3, .type = 4, .state = 1});
    // The follow pop-up gets a march of the own city here, and its speed-up button is expected to
    // show below.
    march->i64OwnerID = UInt64(uint32_t(game::CityData::cityDataFull->cityId), 0);
    // Both jobs have the same times, so only the queue id tells them apart; code that took the
    // first queue would send this one's.
    job(1001, 600, 300);  // a building's job, listed first
    job(3, 600, 300, 5);  // the march's: target id 3, queue id 50003
    game::Suspend::initilize(std::make_shared<rt::Sprite>(), 1136, 640);
    // Taps the first item of the open panel and returns the queue ids of the speed-up messages
    // sent. It reports by ADD_FAILURE and an empty list, since ASSERT macros cannot be used in a
    // function that returns a value.
    auto useFirstOffer = [this]() -> std::vector<uint32_t> {
        auto panel = openPanel<game::UseItemMediator>();
        if (!panel) {
            ADD_FAILURE() << "no item panel";
            return {};
        }
        // Lets a frame run before the first row is looked up in the list.
        frame();
        auto offer =
            std::dynamic_pointer_cast<game::UseItemRender>(panel->skinView()->list()->getItemByIndex(0));
        if (!offer) {
            ADD_FAILURE() << "no offer";
            return {};
        }
        tap(offer->button());
        if (dialog()) press(engine::JAlert::YES);  // the buy question, when asked
        std::vector<uint32_t> queues;
        // Takes messages numbered 5082 that are long enough for the id in bytes 22 to 25, low byte
        // first: 50003 is 0x53, 0xC3, 0, 0. The last byte is widened first, so its shift by 24
        // cannot overflow a signed int.
        for (const auto& body : sent())
            if (body.size() >= 26 && (body[0] | body[1] << 8) == 5082)
                queues.push_back(
                    uint32_t(body[22] | body[23] << 8 | body[24] << 16 | uint32_t(body[25]) << 24));
        // Ends the cool-down and closes the panels, so that the second way in starts like the
        // first and its tap is not held back.
        engine::ButtonCoolDownManager::getInstatnce().stopCoolDown("time");
        engine::PanelManager::instance().removeAllPanel();
        return queues;
    };
    sent();

    auto suspend = game::Suspend::showRender<game::MapMarchingRender>(
        engine::RenderParams{{"layout", std::string("midBottom")}, {"touchBeginClose", true}, {"alpha", 0}});
    auto follow = std::dynamic_pointer_cast<game::MapMarchingRender>(suspend->itemRender());
    ASSERT_TRUE(follow);
    follow->showMarch(march);
    ASSERT_TRUE(follow->quickButton()->visible());
    follow->quickButton()->dispatchEventWith(rt::ControlEvents::TRIGGERED);
    EXPECT_EQ(game::Suspend::getSuspendById(game::MapMarchingRender::NAME), nullptr) << "the pop-up closes";
    // Comparing the whole list also proves that exactly one speed-up was sent.
    EXPECT_EQ(useFirstOffer(), std::vector<uint32_t>{50003});

    auto skin = openQueue();
    ASSERT_TRUE(skin);
    tap(row(*skin, 0)->button(3));
    EXPECT_EQ(useFirstOffer(), std::vector<uint32_t>{50003}) << "as the queue row's speed-up";
}

}  // namespace
