// The player-state messages against the local test peer, over 127.0.0.1:
// the requests with their exact bytes, and the state and notifications that
// follow the answers and pushes.

#include <gtest/gtest.h>

#include "PlayerStateFixture.h"
#include "game/SystemInitNetLogic.h"
#include "game/core/playerstate/UserTmpData.h"
#include "game/data/UserAttrInfoType.h"
#include "game/data/type/ChatType.h"
#include "game/module/altar/logic/AltarNetLogic.h"
#include "game/module/checkPoint/logic/CheckPointNetLogic.h"
#include "game/module/freeMoney/logic/FreeNetLogic.h"
#include "game/module/freeMoney/logic/freeLogic.h"
#include "game/module/general/logic/GeneralNetLogic.h"
#include "game/module/noob/logic/NoobNetLogic.h"
#include "game/net/support/WireBytes.h"
#include "peer/PeerPlayerState.h"

namespace {

using namespace playerstatetest;
using sessiontest::Role;
using A = game::UserAttrInfoType;

// Runs real sessions on SessionLoopback and borrows the probes of the player-state fixture. It
// registers no probe for Itask or IVip, so the exact call lists below say nothing about those two.
class PlayerStateLoopbackTest : public sessiontest::SessionLoopback {
protected:
    void SetUp() override {
        resetPlayerState();  // the tutorial, the stores and the overlays of an earlier test
        // Brings up the peer and the client session, so whatever uses peer or the dispatcher has
        // to follow it.
        SessionLoopback::SetUp();
        engine::Pools::language = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(kLanguage));
        for (game::IBaseInterFace* o : std::initializer_list<game::IBaseInterFace*>{&observer, &increment})
            game::InterFaceManager::getInstance().add(o);
        // Gives the peer its answers to the player-state requests. Tests fill its fields to choose
        // what the server replies.
        state = std::make_unique<testpeer::PeerPlayerState>(*peer);
        holyLand = engine::Pools::eventDispatcher->addEventListener(
            game::EventType::HOLY_LAND_STATE, [this](rt::Event& e) { holyLandStates.push_back(e.data()); });
    }
    void TearDown() override {
        // Assigning an empty listener releases the callback, which captures this fixture, before
        // the session and its dispatcher are taken down.
        holyLand = {};
        for (game::IBaseInterFace* o : std::initializer_list<game::IBaseInterFace*>{&observer, &increment})
            game::InterFaceManager::getInstance().remove(o);
        SessionLoopback::TearDown();
        resetPlayerState();
    }
    // Sets values the tests can tell apart: group 12 against home group 3, and coins that come
    // with the login list. The signature has to be present for the home group to be read, as it
    // stands before it in 5002.
    testpeer::PeerOptions peerOptions() override {
        testpeer::PeerOptions options = testpeer::PeerOptions::standard();
        testpeer::PeerCity& city = options.account.cities.front();
        city.serverGroup = 12;
        city.coins = 250;
        city.signature = "Hold the pass";
        city.homeServerGroup = 3;
        return options;
    }

    // The bodies of the requests of an id, in the order sent.
    std::vector<Bytes> bodies(uint16_t protocol) const {
        // Copies the bytes, so the result stays valid when the peer's records are cleared later.
        std::vector<Bytes> out;
        for (const auto& f : peer->frames(Role::Game, protocol))
            out.emplace_back(f.body().begin(), f.body().end());
        return out;
    }
    // Reports whether the peer could send. The client has not read the frame yet, so a test must
    // pump until it sees the effect.
    bool pushed(const Bytes& frame) { return peer->sendTo(Role::Game, frame); }
    // The login road; returns once the initial batch's effect list has been told.
    void loginAndSettle() {
        // The login itself brings an effect list and other traffic. Waiting for that list,
        // settling and then clearing both records leaves later checks with nothing but what the
        // test itself causes. ASSERT_TRUE returns from the function it stands in, which is why
        // this helper is void.
        loginToCity();
        ASSERT_TRUE(pump([&] { return notified.count("IIncrement") >= 1; }));
        settle();
        peer->clearRecords();
        notified.calls.clear();
    }
    uint32_t serverSeconds() const { return static_cast<uint32_t>(peer->options().serverTimeMs / 1000); }

    CallLog notified;
    Observer observer{notified};
    UpdateProbe<game::IIncrement> increment{notified, "IIncrement"};
    std::unique_ptr<testpeer::PeerPlayerState> state;
    rt::ScopedListener holyLand;
    std::vector<std::any> holyLandStates;
};

// The state comes from two messages: the login list supplies the coins, and 5002 the groups, the
// signature and the city. The request 5230 follows without the test asking for it.
TEST_F(PlayerStateLoopbackTest, TheCityInformationFillsTheStateAndAsksForTheKingdomList) {
    loginToCity();
    const auto& player = game::CityData::player;
    ASSERT_TRUE(player);
    EXPECT_EQ(player->id, 1u);
    EXPECT_EQ(player->serverGroup, 12u);
    EXPECT_EQ(player->oldServerGroup, 3u);
    EXPECT_EQ(player->szSignature, "Hold the pass");
    EXPECT_EQ(player->coins, 250u);  // from the city's summary in the login list
    EXPECT_EQ(game::CityData::cityDataFull->cityName, "Harrowgate");
    EXPECT_EQ(game::CountryData::getInstance().curServerGroup, 12u);
    // The request goes out over the socket, so the peer sees it some time after the login is
    // finished.
    ASSERT_TRUE(pump([&] { return framesOf(Role::Game, 5230) >= 1; }));
    EXPECT_EQ(bodies(5230).front(), (Bytes{1, 0, 0, 0}));  // action 1, result 0
}

TEST_F(PlayerStateLoopbackTest, TheResourceQueryRestartsEachPredictionFromTheServersTimeStamp) {
    loginAndSettle();
    const uint32_t now = serverSeconds();
    // An entry is resource code, amount and the time the amount was true. Food, code 105, is
    // stamped 10 seconds back, while 998 and 107 are current.
    state->amounts = {{998, 50, now}, {105, 1000, now - 10}, {107, 30, now}};
    // The food income is known before the amounts arrive: 10 seconds at 1 a second are credited.
    ASSERT_TRUE(pushed(PeerFrames::userAttrs({{A::FOOD_CAPACITY, 5000}, {A::FOOD_INCOME, 3600}})));
    // The income must be stored before the query goes out, or the old time stamp would have no
    // rate to be multiplied with.
    ASSERT_TRUE(pump([&] { return game::CityData::player->userAtts.has(A::FOOD_INCOME); }));
    peer->clearRecords();
    notified.calls.clear();
    game::SystemInitNetLogic::getAllResource();
    ASSERT_TRUE(pump([&] { return notified.count("IResource") >= 3; }));

    EXPECT_EQ(bodies(5004), std::vector<Bytes>{(Bytes{2, 0, 0, 0})});
    const auto& player = game::CityData::player;
    EXPECT_EQ(player->cash, 50u);
    // The answer stores the plain amount. The time since the stamp is credited at the next tick.
    EXPECT_EQ(player->food, 1000u);
    EXPECT_EQ(player->allianceLoyalty, 30u);
    game::ResourceRecoverManager::getInstance().onSecond();
    // 1000 plus 10 seconds since the stamp plus 1 for this tick. An income of 3600 an hour is 1 a
    // second, and the capacity of 5000 is too far off to cut it.
    EXPECT_EQ(player->food, 1011u);
    // Three amounts give three calls. The tick in between raises the food without telling
    // IResource.
    EXPECT_EQ(notified.calls, (std::vector<std::string>{"IResource", "IResource", "IResource"}));
}

TEST_F(PlayerStateLoopbackTest, TheEffectQueryIsAnsweredByTheListAndToldOnce) {
    state->effects = {{510001, 2000, 0, 1, 2}, {510002, 1000, 0, 1, 2}, {510003, 500, 0, 1, 2}};
    loginAndSettle();
    // The login already delivered these effects, so the store is emptied to make sure the three
    // found later come from the query.
    game::IncrementData::resetForTests();
    game::SystemInitNetLogic::requestItemAddList();
    ASSERT_TRUE(pump([&] { return notified.count("IIncrement") >= 1; }));
    // Leaves time for a second notification to arrive. Without it the count of 1 below would prove
    // little.
    settle();

    // 5001 action 1001, result 0 and two reserved words.
    EXPECT_EQ(bodies(5001), std::vector<Bytes>{(Bytes{0xE9, 0x03, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})});
    EXPECT_EQ(game::IncrementData::getInstance().size(), 3u);
    EXPECT_EQ(notified.count("IIncrement"), 1u);
}

// A buff that ended while the client was away is missing from the list the server sends after the
// reconnection, and so is gone from the client too: the list takes the place of the effects held.
TEST_F(PlayerStateLoopbackTest, TheEffectListAfterAReconnectionTakesThePlaceOfTheEffectsHeld) {
    state->effects = {{510001, 2000, 0, 1, 2}, {510002, 1000, 0, 1, 2}};
    loginAndSettle();
    ASSERT_EQ(game::IncrementData::getInstance().size(), 2u);

    // Changed while the client is still connected, so the list sent after the reconnection is the
    // first to show it. The end time moves from 2 to 3 to mark the new entry.
    state->effects = {{510002, 1000, 0, 1, 3}};  // 510001 ended meanwhile
    peer->latest(Role::Game)->close();
    // The close is noticed asynchronously. Time may be advanced only once the reconnection logic
    // is running, otherwise there is no wait for it to shorten.
    ASSERT_TRUE(pump([&] { return game::SocketLogic::getInstance().running(); }));
    advance(5000);
    // loginAndSettle() cleared the calls, so this notification belongs to the list that came after
    // the reconnection.
    ASSERT_TRUE(pump([&] { return notified.count("IIncrement") >= 1; }));
    settle();

    EXPECT_EQ(game::IncrementData::getInstance().size(), 1u);
    EXPECT_FALSE(game::IncrementData::getInstance().getTopEffect(510001));
    auto renewed = game::IncrementData::getInstance().getTopEffect(510002);
    ASSERT_TRUE(renewed);
    // The end time 3 exists in the second list alone, so the entry was really replaced and not
    // left over from the first login.
    EXPECT_EQ(renewed->nEndTime, 3u);
    EXPECT_EQ(notified.count("IIncrement"), 1u);
}

TEST_F(PlayerStateLoopbackTest, SmallActionRequestsAndTheirAnswers) {
    loginAndSettle();
    // Maps an action to the values of its answer. For 15 they are the state, end and start; the
    // last of the five values of 13 is the altar's end time; 10 carries resource 102 and the
    // amount 500.
    state->smallAnswers = {
        {15, {1, 9000, 8000}}, {13, {100, 200, 30, 300, 400}}, {14, {5, 6}}, {10, {102, 0, 0, 500}}};
    game::GeneralNetLogic::queryHoldOn();
    game::AltarNetLogic::requstData();
    game::CheckPointNetLogic::queryCheckPointPos();
    game::FreeNetLogic::requstAward();
    // The award is requested last, so with its answer in, the earlier requests have reached the
    // peer too.
    ASSERT_TRUE(pump([&] {
        return notified.count("IAltar") >= 1 && game::StationData::state == 1 &&
               game::freeLogic::getInstance().num == 500;
    }));

    // Each is the action, result 0 and a count of 0 values.
    EXPECT_EQ(bodies(5008), (std::vector<Bytes>{{15, 0, 0, 0, 0, 0, 0, 0},
                                                {13, 0, 0, 0, 0, 0, 0, 0},
                                                {14, 0, 0, 0, 0, 0, 0, 0},
                                                {10, 0, 0, 0, 0, 0, 0, 0}}));
    // The answer holds a code and no name: 102 is looked up as money102 in the test language.
    EXPECT_EQ(game::freeLogic::getInstance().name(), "Coins");  // the award's resource, code 102
    EXPECT_EQ(game::StationData::endTime, 9000u);
    EXPECT_EQ(game::StationData::startTime, 8000u);
    EXPECT_EQ(game::AltarLogic::getInstance().priEndTime(), 400u);
    EXPECT_EQ(observer.altarValues, (std::vector<uint32_t>{100, 200, 30, 300, 400}));
    EXPECT_EQ(notified.count("IStation"), 0u);  // the query's answer is only kept
}

TEST_F(PlayerStateLoopbackTest, TheServersPushesReachTheStateAndTheViews) {
    loginAndSettle();
    auto& player = *game::CityData::player;
    player.hero.lev = 3;
    notified.calls.clear();
    // Removes toasts left from the login, as the wait below ends at the first toast it sees.
    game::HintView::resetForTests();
    for (const Bytes& frame :
         {PeerFrames::userAttrExt(2, 0, {77}), PeerFrames::smallAction(6, 0, {5, 10, 360}),
          PeerFrames::smallAction(5, 0, {3, 40, 900, 2, 1}), PeerFrames::smallAction(8, 0, {0, 0}),
          PeerFrames::gameHint(1, "plain words")})
        ASSERT_TRUE(pushed(frame));
    // The hint is pushed last and frames of one connection are handled in order, so its toast
    // means that the four before it are done.
    ASSERT_TRUE(pump([&] { return !game::HintView::saveArray().empty(); }));

    EXPECT_EQ(player.score.value(), 77u);
    EXPECT_EQ(player.hero.curPower, 5u);
    EXPECT_EQ(player.hero.curLevExp, 40u);
    // The order is part of the check: IHeroLevExp comes before IHeroLev, so an experience view is
    // told ahead of the level views. The last two calls both come from the one reply with action
    // 8.
    EXPECT_EQ(notified.calls, (std::vector<std::string>{"IResource", "IHeroPower", "IHeroLevExp", "IHeroLev",
                                                        "IAllianceHelp0", "IAllianceSmallAction"}));
    EXPECT_EQ(toasts(), std::vector<std::string>{"plain words"});
}

TEST_F(PlayerStateLoopbackTest, TheServerKeepsTheRecordsItIsGivenAndReadsThemBack) {
    loginAndSettle();
    game::UserTmpDataSendVo write;
    write.sAction = 3;
    write.nTmpDataID = 20002;
    // Has to match the number of values in arrData, as the body carries the count in front of
    // them.
    write.nDataNum = 3;
    write.arrData = {7, 0, 1};
    game::SendActionManager::getInstance().sendMsgVo(write);
    ASSERT_TRUE(pump([&] { return notified.count("IUserTmpData") >= 1; }));
    // Forgets the local copy, so the values found at the end can only have come back from the
    // server.
    game::CityData::player->userTmpData.clear();
    game::UserTmpDataSendVo read;
    read.sAction = 1;
    read.nTmpDataID = 20002;
    game::SendActionManager::getInstance().sendMsgVo(read);
    // The write's answer counted as the first notification, so the read's answer is the second.
    ASSERT_TRUE(pump([&] { return notified.count("IUserTmpData") >= 2; }));

    const Bytes writeBody = nettest::WireBytes().u16(3).u16(0).u32(20002).u32(0).u32(3).u32(7).u32(0).u32(1);
    const Bytes readBody = nettest::WireBytes().u16(1).u16(0).u32(20002).u32(0).u32(0);
    // A write carries the count 3 and three values and is 28 bytes long. The read ends after a
    // count of 0, at 16 bytes.
    EXPECT_EQ(bodies(5007), (std::vector<Bytes>{writeBody, readBody}));
    EXPECT_EQ(game::CityData::player->userTmpData[20002], (std::vector<int32_t>{7, 0, 1}));
}

// The record is the step, six branch flags and one number that packs three more. Reading adds 1 to
// the step, saving takes 1 off, so 11 is resumed as step 12.
TEST_F(PlayerStateLoopbackTest, TheTutorialRecordIsReadBackResumedAndSavedAtTheNextStep) {
    // Stored step 11 (the server keeps the step less 1), four branches done, fog and recall.
    state->records[10001] = {11, 1, 0, 1, 0, 1, 0, 5};
    loginAndSettle();
    game::NoobNetLogic::askNoobStep();
    ASSERT_TRUE(pump([&] { return notified.count("IUserTmpData") >= 1; }));

    using game::NoobData;
    EXPECT_EQ(NoobData::index, 12u);
    EXPECT_TRUE(NoobData::aramyCmpl && NoobData::outCmpl && NoobData::resCmpl);
    EXPECT_FALSE(NoobData::techCmpl || NoobData::actiCmpl || NoobData::motCmpl);
    // The last value, 5, is binary 101: two of the three packed flags are set and the middle one
    // is clear, which fits okuCmpl being false below.
    EXPECT_TRUE(NoobData::fogCmpl && NoobData::rclCmpl);
    EXPECT_FALSE(NoobData::okuCmpl);

    // Finishing the step saves the next one with the flags, and the answer is the saved record.
    game::NoobManager::getInstance().finishStep("step_12");
    ASSERT_TRUE(pump([&] { return notified.count("IUserTmpData") >= 2; }));
    const Bytes readBody = nettest::WireBytes().u16(1).u16(0).u32(10001).u32(0).u32(0);
    const Bytes saveBody = nettest::WireBytes()
                               .u16(3)
                               .u16(0)
                               .u32(10001)
                               .u32(0)
                               .u32(8)
                               .u32(12)
                               .u32(1)
                               .u32(0)
                               .u32(1)
                               .u32(0)
                               .u32(1)
                               .u32(0)
                               .u32(5);
    EXPECT_EQ(bodies(5007), (std::vector<Bytes>{readBody, saveBody}));
    const std::vector<int32_t> saved = {12, 1, 0, 1, 0, 1, 0, 5};
    EXPECT_EQ(state->records[10001], saved);
    // The server's answer replaces the client's copy too, so both sides end with the same eight
    // values.
    EXPECT_EQ(game::CityData::player->userTmpData[10001], saved);
    EXPECT_EQ(NoobData::index, 13u);  // the answer's step, resumed once more
}

TEST_F(PlayerStateLoopbackTest, HintsEffectsAndPlayerValuesPushedByTheServer) {
    loginAndSettle();
    // Empties what the login stored, so the sizes below count just the frames pushed here.
    game::IncrementData::resetForTests();
    game::HintView::resetForTests();
    auto& player = *game::CityData::player;
    for (const Bytes& frame :
         {PeerFrames::gameHint(3, "The gates open at noon"),
          PeerFrames::gameHint(2, "The enemy is at the gates"),
          PeerFrames::itemEffects(4, 0, 1, {{510001, 2000, 0, 100, 200}}),
          PeerFrames::itemEffects(4, 0, 1, {{510002, 1000, 0, 100, 300}}),
          PeerFrames::itemEffects(5, 0, 1, {{510001, 0, 0, 0, 0}}), PeerFrames::userAttrExt(8, 0, {2}),
          PeerFrames::userTmpData(5, 0, 0, 1, {7, 1, 2}),
          PeerFrames::userAttrs({{A::TRAIN_SPEED_ADD, 1500}})})
        ASSERT_TRUE(pushed(frame));
    // The training value is in the last of the eight frames, so its arrival shows that the earlier
    // ones were handled.
    ASSERT_TRUE(pump([&] { return player.trainArmyAdd == 1500; }));

    // The announcement is kept in world chat although no overlay layer is up.
    const auto& world = game::ChatData::getInstance().getListData(0, game::ChatType::WOD);
    ASSERT_EQ(world.size(), 1u);
    EXPECT_EQ(world.front()->szContents, "The gates open at noon");
    // Kind 2 is the prominent toast; the holy-land state shows its text.
    const auto& waiting = game::HintView::saveArray();
    // The hint of kind 2 and the holy-land text. The announcement of kind 3 adds no toast even
    // when it cannot be displayed.
    ASSERT_EQ(waiting.size(), 2u);
    EXPECT_EQ(waiting[0].words, "The enemy is at the gates");
    EXPECT_EQ(waiting[0].type, 1u);
    EXPECT_EQ(waiting[1].words, "War");
    // One effect remains; each addition and removal told the buff views.
    EXPECT_EQ(game::IncrementData::getInstance().size(), 1u);
    EXPECT_TRUE(game::IncrementData::getInstance().getTopEffect(510002));
    // Two additions and one removal, each in a frame of its own.
    EXPECT_EQ(notified.count("IIncrement"), 3u);
    EXPECT_EQ(game::CityData::holyLandState.value(), 2u);
    ASSERT_EQ(holyLandStates.size(), 1u);
    // any_cast demands the exact type, so this also pins the event's data to game::UInt64. Sending
    // a plain integer instead would throw.
    EXPECT_EQ(std::any_cast<game::UInt64>(holyLandStates.front()).value(), 2u);
    // With action 5 the first value names the record and the rest are its contents: 7, 1, 2 stores
    // 1 and 2 under 7.
    EXPECT_EQ(player.userTmpData[7], (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(notified.count("IUserTmpData"), 1u);
}

}  // namespace
