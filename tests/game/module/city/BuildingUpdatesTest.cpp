// What a message of changed buildings (5081 action 8) does besides storing
// them: the city hall's level-up award (toast, dialog, fireworks), the
// generals views on an idle training camp, the tutorial's steps and side
// sequences, and the sounds.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "game/customUI/button/YellowButton.h"
#include "game/customUI/hint/HintFixture.h"
#include "game/customUI/hint/ParticleHint.h"
#include "game/data/CityData.h"
#include "game/data/StoreTestSupport.h"
#include "game/data/type/BuildType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IGeneralsList.h"
#include "game/module/centralCity/view/CentralCityUpLevAlertRender.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobView.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/support/LoopbackGameConnection.h"
#include "game/net/support/SessionState.h"
#include "peer/PeerFrames.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/display/Quad.h"

namespace {

using engine::JAlert;
using game::BuildType;
using nettest::Bytes;
using testpeer::PeerBuilding;
using testpeer::PeerFrames;

// Sends building records through the real message receiver and checks what follows from them
// besides the stored values. The fixture builds a small city of seven slots, update() packs
// records into a server frame, and receive() hands it to ReceiveActionManger. The tests then read
// the results where they end up: toast requests, open alerts, firework bursts, log lines, the
// tutorial's state, and the saves a loopback server received. The small class here counts how
// often the generals views are told to refresh.
class GeneralsViews : public game::IGeneralsList {
public:
    void updateGeneralsList() override { ++calls; }
    int calls = 0;
};

// Nearly everything used here is static or a singleton, so the state is reset both before and
// after each test. The list names the pictures the toasts and dialogs ask for, each with a width
// and height.
class BuildingUpdatesTest : public hinttest::HintFixture {
protected:
    BuildingUpdatesTest()
        : HintFixture({{"s9_btn_Green", 48, 48},
                       {"s9_btn_Yellow", 48, 48},
                       {"s9_generalsLevUpBg", 48, 48},
                       {"s9_FrameRect", 48, 48},
                       {"img_titleRed", 48, 48},
                       {"img_IconBg", 48, 48},
                       {"img_btn_guanbi", 48, 48}}) {}

    // The base goes first because it provides the layer that the fireworks and alerts are given
    // below. The resets come before the new static data, texts and city, which they could
    // otherwise wipe out.
    void SetUp() override {
        HintFixture::SetUp();
        storetest::resetStores();
        nettest::resetSessionState();
        game::NoobData::resetForTests();
        game::NoobManager::resetForTests();
        game::NoobView::resetForTests();
        engine::Pools::staticData = std::make_shared<game::MyStaticData>();
        // Only the texts these tests need are given. "Award" is the toast's wording, and
        // awardToasts() counts by it, so the two must stay the same.
        engine::Pools::language = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(
            "<language><city><awardComp>Award</awardComp></city><centralCityUpLevAlertRender>"
            "<des2>Level up</des2><des3>OK</des3></centralCityUpLevAlertRender></language>"));
        game::ParticleHint::setLay(layer);
        JAlert::initilize(
            layer, 1136, 640, [] { return std::make_shared<rt::Quad>(10, 10, 0xeeeeee); },
            [] { return std::make_shared<engine::JButton>(std::make_shared<rt::Quad>(40, 40, 0xff0000)); });
        // The manager is given the address of a member of this fixture, so TearDown has to take it
        // out again before the fixture is destroyed.
        game::InterFaceManager::getInstance().add(&generals);
        game::CityData::cityDataFull = std::make_shared<game::CityDataFull>();
        // The arguments are id, type, level and slot index. The city hall starts at level 2, so a
        // message with level 3 is the smallest rise that earns an award.
        slot(101, BuildType::FORTRESS, 2, 1);
        slot(102, BuildType::BARRACKS, 4, 5);
        slot(103, BuildType::TRIED_CAMP, 2, 6);
        slot(104, BuildType::STUDY_SCHOOL, 1, 7);
        slot(105, BuildType::MINE_MILL, 4, 31);
        slot(106, BuildType::MINE_MILL, 1, 32);
        // This is the empty plot with id 0 on which the tutorial test later has its farm built.
        slot(0, BuildType::CITY_OUTSIDE_BLANK, 1, 30);
    }
    void TearDown() override {
        game::InterFaceManager::getInstance().remove(&generals);
        JAlert::resetForTests();
        game::ParticleHint::resetForTests();
        game::NoobView::resetForTests();
        game::NoobManager::resetForTests();
        game::NoobData::resetForTests();
        nettest::resetSessionState();
        storetest::resetStores();
        HintFixture::TearDown();
    }
    // Status is not set here, so a test that needs a building at work has to send an update with a
    // status.
    static void slot(uint32_t id, uint32_t type, uint32_t level, uint32_t index) {
        game::BuildDataVo vo;
        vo.id = game::UInt64(id, 0);
        vo.type = type;
        vo.level = level;
        vo.index = index;
        vo.defaultType = type;
        game::CityData::cityDataFull->buildData.push_back(vo);
    }
    // The slot must exist, as the result is dereferenced without a check. It refers to the stored
    // building itself, so tests also use it to set a level before a message arrives.
    static game::BuildDataVo& at(uint32_t index) {
        return *game::CityData::cityDataFull->getBuildByIndex(index);
    }
    static void receive(const Bytes& frame) {
        // A frame has two bytes in front of its message number, and the receiver starts at the
        // number. savedSteps() below keeps the whole frame and so finds the number at offset 2.
        rt::ByteArray bytes(Bytes(frame.begin() + 2, frame.end()), rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    }
    static void update(const std::vector<PeerBuilding>& records) {
        receive(PeerFrames::buildingUpdate(records));
    }
    // Counts toast requests by their words, so other toasts do not matter.
    static size_t awardToasts() {
        size_t count = 0;
        for (const auto& request : game::HintView::saveArray()) count += request.words == "Award";
        return count;
    }
    // Counts open dialogs by render id, so an alert of another kind is not taken for an award.
    static size_t awardDialogs() {
        size_t count = 0;
        for (const auto& alert : JAlert::openAlerts())
            count += alert->itemRender()->renderId() == game::CentralCityUpLevAlertRender::RENDER_ID;
        return count;
    }
    size_t bursts() const { return game::ParticleHint::instance().bursts().size(); }
    // The first value of every tutorial save (5007 action 3) the server received: the step less 1.
    static std::vector<uint32_t> savedSteps(const nettest::LoopbackGameConnection& server, size_t count) {
        std::vector<uint32_t> steps;
        for (const Bytes& frame : server.frames(count)) {
            // Numbers are stored low byte first. The 32-bit step at offset 20 is put together from
            // two 16-bit halves, the high one at 22.
            const auto u16 = [&](size_t at) { return uint32_t(frame[at] | frame[at + 1] << 8); };
            if (u16(2) == 5007 && u16(4) == 3) steps.push_back(u16(20) | u16(22) << 16);
        }
        return steps;
    }

    GeneralsViews generals;
};

TEST_F(BuildingUpdatesTest, OnlyACityHallThatRoseToLevelThreeOrMoreAndStandsIdleShowsItsAward) {
    // stored is the level the city hall has before the message; level and status are what the
    // message brings. An award needs a rise, a new level of 3 or more, and status 0.
    struct Case {
        const char* what;
        uint16_t stored, level;
        uint32_t status;
        bool award;
    };
    const Case cases[] = {
        {"2 to 3, idle", 2, 3, 0, true},
        {"5 to 6, idle", 5, 6, 0, true},
        {"1 to 2: below level 3", 1, 2, 0, false},
        {"unchanged at 3", 3, 3, 0, false},
        {"risen but still upgrading", 3, 4, 2, false},
    };
    for (const Case& c : cases) {
        // Toasts, bursts and dialogs from the case before would be counted again. Resetting the
        // fireworks also means giving them their layer again.
        game::HintView::resetForTests();
        game::ParticleHint::resetForTests();
        game::ParticleHint::setLay(layer);
        JAlert::closeAll();
        at(1).level = c.stored;
        update({{101, BuildType::FORTRESS, c.level, 1, c.status}});
        EXPECT_EQ(at(1).level, c.level) << c.what;
        EXPECT_EQ(awardToasts(), c.award ? 1u : 0u) << c.what;
        EXPECT_EQ(awardDialogs(), c.award ? 1u : 0u) << c.what;
        // Only the first burst is there right after the message. The other four need time to pass,
        // which the next test gives them.
        EXPECT_EQ(bursts(), c.award ? 1u : 0u) << c.what;
    }
}

TEST_F(BuildingUpdatesTest, TheAwardDialogShowsTheNewLevelAndFiveFireworksFollowHalfASecondApart) {
    game::BuildUplevCfgVo row;
    row.awardheroexp = 40;
    row.awardscore = 25;
    // The row must be in place before the update, since the dialog takes its two awards from it.
    // It is filed under 103, where the dialog finds it for a city hall at level 3.
    game::MyStaticData::current()->buildUplev.add(103, row);
    update({{101, BuildType::FORTRESS, 3, 1, 0}});
    ASSERT_EQ(awardDialogs(), 1u);
    auto dialog = std::dynamic_pointer_cast<game::CentralCityUpLevAlertRender>(
        JAlert::openAlerts().back()->itemRender());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->level(), 3u);
    ASSERT_EQ(dialog->awards().size(), 2u);
    EXPECT_NE(dialog->awards()[0].text->text().find("+40"), std::string::npos);
    EXPECT_NE(dialog->awards()[1].text->text().find("+25"), std::string::npos);
    run(2.0);
    // The first burst comes at once and the others at 0.5, 1, 1.5 and 2 seconds, so two seconds
    // are just enough for all five.
    EXPECT_EQ(bursts(), 5u);
    // Each burst appears at its own place, so the test checks the range and not a point: x from 50
    // up to but not including 500, y from 200 up to but not including 500.
    for (const auto& burst : game::ParticleHint::instance().bursts()) {
        EXPECT_GE(burst->x(), 50);
        EXPECT_LT(burst->x(), 500);
        EXPECT_GE(burst->y(), 200);
        EXPECT_LT(burst->y(), 500);
    }
    dialog->button()->dispatchEventWith(engine::JButton::TRIGGERED);
    EXPECT_EQ(awardDialogs(), 0u);
    EXPECT_FALSE(log.contains("[ERROR]"));
}

TEST_F(BuildingUpdatesTest, TheLevelUpOfOneRecordCountsForThatRecordAlone) {
    // A barracks rising from 4 to 5 does not make the unchanged city hall after it an award.
    at(1).level = 6;
    // The order matters: the barracks that rose comes first, so a rise remembered from it would
    // wrongly reach the city hall, which is idle and above level 3 but unchanged at 6.
    update({{102, BuildType::BARRACKS, 5, 5, 0}, {101, BuildType::FORTRESS, 6, 1, 0}});
    EXPECT_EQ(awardToasts(), 0u);
    EXPECT_EQ(awardDialogs(), 0u);
    // Nor does it keep an idle, unchanged training camp from refreshing the generals views.
    update({{102, BuildType::BARRACKS, 6, 5, 0}, {103, BuildType::TRIED_CAMP, 2, 6, 0}});
    EXPECT_EQ(generals.calls, 1);
    // A training camp that rose, or that works, refreshes nothing.
    update({{103, BuildType::TRIED_CAMP, 3, 6, 0}, {103, BuildType::TRIED_CAMP, 3, 6, 2}});
    // The first record rises from 2 to 3. The second finds level 3 already stored and so has not
    // risen, but status 2 means it is at work. The count therefore stays at 1.
    EXPECT_EQ(generals.calls, 1);
    // A record for a slot the city lacks is not stored, and has no level to rise above.
    update({{777, BuildType::TRIED_CAMP, 5, 44, 0}, {778, BuildType::FORTRESS, 9, 45, 0}});
    // The training camp without a slot is idle and has not risen, so it does refresh the views and
    // brings the count to 2. The city hall without a slot gets no award in spite of its level 9.
    EXPECT_EQ(generals.calls, 2);
    EXPECT_EQ(awardDialogs(), 0u);
    EXPECT_EQ(game::CityLogic::getBuildForIndex(44), nullptr);
}

TEST_F(BuildingUpdatesTest, SoundsTellWorkStartedAndWorkDone) {
    // The level is still the stored 4 and only the status goes to 2, which is work starting. The
    // next message brings level 5 with status 0, which is work done.
    update({{102, BuildType::BARRACKS, 4, 5, 2}});
    EXPECT_EQ(log.count("/sound/2001.mp3"), 1u);
    update({{102, BuildType::BARRACKS, 5, 5, 0}});
    EXPECT_EQ(log.count("/sound/2002.mp3"), 1u);
    // The building keeps the status it had before the message, here the 2 of the upgrade that has
    // just ended.
    EXPECT_EQ(at(5).oldStatus, 2u);
    update({{999, BuildType::BARRACKS, 5, 50, 0}});  // no slot: no sound
    // The log is never cleared in this test, so an unchanged count of 1 means no further sound.
    EXPECT_EQ(log.count("/sound/2002.mp3"), 1u);
}

TEST_F(BuildingUpdatesTest, TheFirstStepsFollowTheCityHallAndTheFirstFarm) {
    // The server has to exist before the first update, because it collects the saves that are read
    // at the end.
    nettest::LoopbackGameConnection server;
    struct Case {
        uint32_t current;  // the tutorial's step
        PeerBuilding record;
    };
    // Each finish saves the next step (less 1); the step moves on with the server's answer.
    const Case cases[] = {
        {5, {201, BuildType::FARM, 1, 30, 1}},       // the farm on slot 30 is being built
        {6, {201, BuildType::FARM, 1, 30, 0}},       // and finished
        {10, {101, BuildType::FORTRESS, 2, 1, 2}},   // the city hall upgrading
        {11, {101, BuildType::FORTRESS, 3, 1, 0}},   // and done
        {5, {105, BuildType::MINE_MILL, 4, 31, 1}},  // another slot: nothing
        {10, {101, BuildType::FORTRESS, 3, 1, 0}},   // not the step waited for
    };
    for (const Case& c : cases) {
        // The step is set by hand for each case. No answer to a save is handled in this test, so
        // the index must still be the same after the update.
        game::NoobData::index = c.current;
        update({c.record});
        EXPECT_EQ(game::NoobData::index, c.current) << c.current << " at slot " << c.record.index;
    }
    // Finishing step 5 saves the next step less 1, 6 - 1 = 5, so each saved value equals the step
    // just finished. The first four cases save and the last two add nothing.
    EXPECT_EQ(savedSteps(server, 4), (std::vector<uint32_t>{5, 6, 10, 11}));
}

TEST_F(BuildingUpdatesTest, FinishedBuildingsStartTheirSideSequencesOnce) {
    nettest::LoopbackGameConnection server;
    // None of the building steps tested above waits at 999, so the saves read below come from the
    // side sequences alone.
    game::NoobData::index = 999;
    // A barracks and an academy finishing in one message each start their own sequence.
    update({{102, BuildType::BARRACKS, 5, 5, 0}, {104, BuildType::STUDY_SCHOOL, 2, 7, 0}});
    EXPECT_TRUE(game::NoobData::aramyCmpl);
    EXPECT_TRUE(game::NoobData::techCmpl);
    // Once started, never again; a barracks at work starts nothing.
    update({{102, BuildType::BARRACKS, 6, 5, 0}, {102, BuildType::BARRACKS, 6, 5, 2}});

    // The mine sequence waits for a city hall of level 3 and a higher mine on another slot.
    update({{106, BuildType::MINE_MILL, 2, 32, 0}});
    // The other mine already stands at 4, above this one's 2, so only the city hall's level holds
    // the sequence back.
    EXPECT_FALSE(game::NoobData::okuCmpl) << "the city hall is at level 2";
    at(1).level = 3;
    update({{105, BuildType::MINE_MILL, 4, 31, 0}});
    // The city hall is high enough now, but no other slot has a mine above this one's level 4.
    EXPECT_FALSE(game::NoobData::okuCmpl) << "the highest mine is this one";
    update({{106, BuildType::MINE_MILL, 3, 32, 0}});
    // At level 3 this mine is still below the 4 of the mine on slot 31, and the city hall is at 3,
    // so both conditions hold.
    EXPECT_TRUE(game::NoobData::okuCmpl);
    // The three values are the first steps of the sequences, less 1, in the order barracks,
    // academy, mine. A second start by the later barracks messages would have put another value
    // before 799.
    EXPECT_EQ(savedSteps(server, 3), (std::vector<uint32_t>{99, 199, 799}));
}

}  // namespace
