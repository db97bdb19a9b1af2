// The country map's requests byte for byte, and the march operation reply:
// the market check's silent retry, the embassy capacity hook, the trade
// toast and who hears of each answer.

#include <type_traits>

#include "game/data/vo/MapArmyVo.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/module/map/country/net/MapMarchOperate.h"
#include "game/module/map/country/net/MapMessagesFixture.h"
#include "game/net/support/LoopbackGameConnection.h"

namespace {

using game::CountryData;
using game::CountryNetLogic;
using game::UInt64;
using maptest::Bytes;
using maptest::WireBytes;

// Drives replies into the handler through the base fixture and compares requests on a loopback
// connection as whole frames, so an added, missing or moved field shows up as a difference.
class MarchRequestsTest : public maptest::MapMessagesTest {
protected:
    // A 5207 reply: action, result, the troop entries and, as nParam and nParam2, two values.
    static Bytes reply(uint32_t action, uint32_t result, uint32_t param = 0, uint32_t param2 = 0,
                       uint32_t marchType = 0,
                       const std::vector<std::pair<uint32_t, uint32_t>>& troops = {}) {
        // Replies and requests share one layout of 44 bytes: action at 0, result at 2, troop count
        // at 3, march type at 4, nParam at 12, nParam2 at 16, and the two 64-bit ids at 28 and 36.
        // The troops follow.
        WireBytes body;
        body.u16(action).u8(result).u8(static_cast<uint32_t>(troops.size())).u16(marchType).u16(0).u32(0);
        body.u32(param).u32(param2).u32(0).u32(0).u64(0, 0).u64(0, 0);
        // Each troop takes 8 bytes, type then number, so three troops make a body of 44 + 24 = 68
        // bytes. The count in the head is taken from the same list.
        for (auto [type, num] : troops) body.u32(type).u32(num);
        return body;
    }
    // The head of a 5207 request with its troop count, then the rest of the 44 bytes as given.
    static Bytes request(uint32_t action, uint32_t count, uint32_t marchType, uint32_t withHero,
                         uint32_t idUser, uint32_t param, uint32_t param2, uint32_t x, uint32_t y,
                         UInt64 march, UInt64 general) {
        // The result byte is 0 in a request. The count is only written here; the caller joins the
        // matching troop entries behind it.
        return WireBytes()
            .u16(action)
            .u8(0)
            .u8(count)
            .u16(marchType)
            .u16(withHero)
            .u32(idUser)
            .u32(param)
            .u32(param2)
            .u32(x)
            .u32(y)
            .u64(march.low, march.high)
            .u64(general.low, general.high);
    }
    // Several reply handlers work on the pending march, so it must exist before they run: the
    // capacity answer writes its data field, and a market refusal brings no cell for the check
    // that is sent again.
    static void pendingMarch(double x, double y) {
        CountryData::getInstance().mMarch = std::make_shared<game::MarchWithVo>();
        CountryData::getInstance().mMarch->pos = {x, y};
    }
};

TEST_F(MarchRequestsTest, TheAreaRequestsAndTheEnterOnceRule) {
    nettest::LoopbackGameConnection server;
    // Seven calls make six frames. The second enter is swallowed because the map is already
    // entered, the third goes out because its last argument forces it, and the exit allows a plain
    // enter again.
    CountryNetLogic::enterWorldMap(8, 12);
    CountryNetLogic::enterWorldMap(8, 12);  // the map is entered: not sent
    CountryNetLogic::enterWorldMap(9, 13, true);
    CountryNetLogic::exitWorldMap(4);
    CountryNetLogic::enterWorldMap(8, 12);
    // The 4 is passed first but travels last of the three 32-bit numbers, behind the cell 90, 361.
    CountryNetLogic::queryOBJ(4, 90, 361);
    CountryNetLogic::queryMapData(UInt64(5, 1));
    auto frames = server.frames(6);
    ASSERT_EQ(frames.size(), 6u);
    // Each body is 24 bytes: the action, a zero, three 32-bit numbers and a 64-bit id. Enter is 1,
    // exit 2, the object query 3 and the detail query 4; numbers that an action does not use are
    // sent as zero.
    const Bytes bodies[] = {
        WireBytes().u16(1).u16(0).u32(8).u32(12).u32(0).u64(0, 0),
        WireBytes().u16(1).u16(0).u32(9).u32(13).u32(0).u64(0, 0),
        WireBytes().u16(2).u16(0).u32(0).u32(0).u32(4).u64(0, 0),
        WireBytes().u16(1).u16(0).u32(8).u32(12).u32(0).u64(0, 0),
        WireBytes().u16(3).u16(0).u32(90).u32(361).u32(4).u64(0, 0),
        WireBytes().u16(4).u16(0).u32(0).u32(0).u32(0).u64(5, 1),
    };
    // The index is also passed to clientFrame, so the swallowed enter must not use up a place in
    // the sequence.
    for (uint32_t i = 0; i < 6; ++i)
        EXPECT_EQ(nettest::hex(frames[i]), nettest::hex(nettest::clientFrame(5205, bodies[i], i))) << i;
    EXPECT_TRUE(CountryNetLogic::getInstance().cameraGirdAbled());
}

TEST_F(MarchRequestsTest, MarchRequestsCarryTheirFieldsAndTheStartAsksToFollow) {
    nettest::LoopbackGameConnection server;
    // Asks for a travel time only. The absent march id is sent as zero, and the wish to follow
    // stays off because no army sets out.
    CountryNetLogic::queryMatchTime(3, 0, {100, 201}, {{1001, 50}}, 0, std::nullopt, UInt64(5, 0));
    EXPECT_FALSE(CountryData::getInstance().mReqFollowing);
    // In the frame 4242 lands in idUser, 2 in nParam and the closing 1 in nParam2, while 77 and 5
    // are the march and general ids. A real start also sets mReqFollowing at once, without waiting
    // for the reply.
    CountryNetLogic::startMarch(7, 0, {100, 201}, {{1001, 50}, {1002, 7}}, 2, UInt64(77, 0), 4242,
                                UInt64(5, 0), 1);
    EXPECT_TRUE(CountryData::getInstance().mReqFollowing);
    // The three list requests leave nearly everything zero. They differ in the action, 7, 8 and
    // 16, and the war room one also names its march.
    CountryNetLogic::queryEmbassyMarch();
    CountryNetLogic::queryWarRoomMarch(UInt64(77, 0));
    CountryNetLogic::queryOwnerMarch();
    // Goes out as message 5008, not 5207, with the 3 both before and after the cell 12, 40.
    CountryNetLogic::iWantToFly(3, {12, 40});
    auto frames = server.frames(6);
    ASSERT_EQ(frames.size(), 6u);
    EXPECT_EQ(
        nettest::hex(frames[0]),
        nettest::hex(nettest::clientFrame(5207,
                                          join(request(6, 1, 3, 0, 0, 0, 0, 100, 201, UInt64(), UInt64(5, 0)),
                                               WireBytes().u32(1001).u32(50)),
                                          0)));
    EXPECT_EQ(nettest::hex(frames[1]),
              nettest::hex(nettest::clientFrame(
                  5207,
                  join(request(1, 2, 7, 0, 4242, 2, 1, 100, 201, UInt64(77, 0), UInt64(5, 0)),
                       WireBytes().u32(1001).u32(50).u32(1002).u32(7)),
                  1)));
    EXPECT_EQ(nettest::hex(frames[2]), nettest::hex(nettest::clientFrame(
                                           5207, request(7, 0, 0, 0, 0, 0, 0, 0, 0, UInt64(), UInt64()), 2)));
    EXPECT_EQ(nettest::hex(frames[3]),
              nettest::hex(nettest::clientFrame(
                  5207, request(8, 0, 0, 0, 0, 0, 0, 0, 0, UInt64(77, 0), UInt64()), 3)));
    EXPECT_EQ(
        nettest::hex(frames[4]),
        nettest::hex(nettest::clientFrame(5207, request(16, 0, 0, 0, 0, 0, 0, 0, 0, UInt64(), UInt64()), 4)));
    EXPECT_EQ(
        nettest::hex(frames[5]),
        nettest::hex(nettest::clientFrame(5008, WireBytes().u16(7).u16(0).u32(3).u32(12).u32(40).u32(3), 5)));
}

// The troop entry that the views build from the data layer's header is the
// very record the march operation carries (both headers in one unit: one class).
TEST(MapArmyVoTest, TheDataLayersTroopEntryIsTheOneTheMarchOperationCarries) {
    // Checked by the compiler: if the operation's list held a type of its own, this unit would not
    // build. The run-time lines below then show that equality looks at the number as well as the
    // type, which comparisons of whole troop lists rely on.
    static_assert(std::is_same_v<decltype(game::MapMarchOperateFields::vos)::value_type, game::MapArmyVo>);
    game::MapMarchOperateSendVo vo;
    vo.vos.push_back(game::MapArmyVo{1001, 50});
    EXPECT_EQ(vo.vos.front(), (game::MapArmyVo{1001, 50}));
    EXPECT_NE(vo.vos.front(), (game::MapArmyVo{1001, 51}));
}

TEST_F(MarchRequestsTest, ARecallIsAnnouncedFirstAndGoesFromTheArmysCell) {
    nettest::LoopbackGameConnection server;
    // An own march heading for 50, 60. That target is the fallback cell as long as no view can say
    // where the army is.
    auto own = std::make_shared<game::MapMarchDataReceiveVo>();
    own->i64MarchID = UInt64(12, 0);
    own->cMarchState = 1;
    own->sTargetPosX = 50;
    own->sTargetPosY = 60;
    game::MarchOwnerData::getInstance().add(own);
    // Collects the id from each announcement, as a string. A recall is announced even for 99,
    // which no store holds.
    std::vector<std::string> seen;
    auto listener = engine::Pools::eventDispatcher->addEventListener(
        game::CountryMarchEvent::WAITTING_FOR_A_MINITUE,
        [&](rt::Event& e) { seen.push_back(*e.dataAs<std::string>()); });
    CountryNetLogic::callBackMarch(UInt64(12, 0));  // not drawn: from its target
    // Once a view supplies this function its answer wins over the target, so the second recall
    // names 20, 30 instead of 50, 60. An empty answer falls back to the own march's target, and
    // without such a march to 0, 0.
    CountryData::getInstance().mArmyPosFun = [](const std::string& id) -> std::optional<rt::Point> {
        if (id == "12") return rt::Point{20, 30};
        return std::nullopt;
    };
    CountryNetLogic::callBackMarch(UInt64(12, 0));
    CountryNetLogic::callBackMarch(UInt64(99, 0));  // not the player's: from (0, 0)
    auto frames = server.frames(3);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(seen, (std::vector<std::string>{"12", "12", "99"}));
    EXPECT_EQ(nettest::hex(frames[0]),
              nettest::hex(nettest::clientFrame(
                  5207, request(2, 0, 0, 0, 0, 0, 0, 50, 60, UInt64(12, 0), UInt64()), 0)));
    EXPECT_EQ(nettest::hex(frames[1]),
              nettest::hex(nettest::clientFrame(
                  5207, request(2, 0, 0, 0, 0, 0, 0, 20, 30, UInt64(12, 0), UInt64()), 1)));
    EXPECT_EQ(nettest::hex(frames[2]),
              nettest::hex(nettest::clientFrame(
                  5207, request(2, 0, 0, 0, 0, 0, 0, 0, 0, UInt64(99, 0), UInt64()), 2)));
}

TEST_F(MarchRequestsTest, AFirst48IsCheckedAgainSilentlyAndASecondIsShown) {
    nettest::LoopbackGameConnection server;
    pendingMarch(44, 55);
    auto& net = CountryNetLogic::getInstance();
    CountryNetLogic::queryMacket({44, 55});
    // The counter steers the retry. The check sets it to 1; a 48 at 1 sends the check again and
    // raises it to 2 with nothing shown; a 48 at 2 shows the message and returns it to 0. Without
    // that limit, repeated refusals would go back and forth endlessly.
    EXPECT_EQ(net.errorMarket, 1u);
    receive(5207, reply(15, 48));
    EXPECT_EQ(errorShown(), "");
    EXPECT_EQ(net.errorMarket, 2u);
    receive(5207, reply(15, 48));
    EXPECT_EQ(errorShown(), "No market");
    EXPECT_EQ(net.errorMarket, 0u);
    // Two requests in all, the player's and the silent one. Both name the cell 44, 55, and the
    // second refusal sends no third.
    auto frames = server.frames(2);
    ASSERT_EQ(frames.size(), 2u);
    for (uint32_t i = 0; i < 2; ++i)
        EXPECT_EQ(nettest::hex(frames[i]),
                  nettest::hex(nettest::clientFrame(
                      5207, request(15, 0, 0, 0, 0, 0, 0, 44, 55, UInt64(), UInt64()), i)));
    // Neither refusal reaches a responder; the player learns of the second through the error text.
    EXPECT_TRUE(calls.empty());
}

TEST_F(MarchRequestsTest, AMarketSuccessAfterARetryResetsTheCounterAndTellsOnlyTheMarketViews) {
    nettest::LoopbackGameConnection server;
    pendingMarch(44, 55);
    auto& net = CountryNetLogic::getInstance();
    CountryNetLogic::queryMacket({44, 55});
    // While one check is out, a 48 to any action is retried as a market check.
    receive(5207, reply(6, 48));
    EXPECT_EQ(errorShown(), "");
    receive(5207, reply(15, 0));
    // The general responders of march operations are not told of a market answer, only the market
    // views.
    EXPECT_EQ(calls, (std::vector<std::string>{"IMarketExist"}));
    EXPECT_EQ(net.errorMarket, 0u);
    // The first check and the one sent again. The success in between closes the cycle, so the
    // counter starts from 0 for the next check.
    EXPECT_EQ(server.frames(2).size(), 2u);
    // Another refusal is shown at once and leaves the counter.
    CountryNetLogic::queryMacket({44, 55});
    receive(5207, reply(15, 3));
    EXPECT_EQ(errorShown(), "Too far");
    EXPECT_EQ(net.errorMarket, 1u);
    // The refusal before left the counter at 1, so this check moves it past the value that allows
    // a retry. Its first 48 is therefore shown at once and clears the counter.
    CountryNetLogic::queryMacket({44, 55});
    receive(5207, reply(15, 48));
    EXPECT_EQ(errorShown(), "No market");
    EXPECT_EQ(net.errorMarket, 0u);
}

TEST_F(MarchRequestsTest, TheCapacityAnswerStoresTheFreeRoomAndRunsThePendingHookOnce) {
    nettest::LoopbackGameConnection server;
    pendingMarch(1, 1);
    int runs = 0;
    // 99 matches no expected room, so it would show up if the hook had not run or had not read the
    // stored value.
    uint32_t seenRoom = 99;
    CountryNetLogic::queryEmbassyCapacity(5, [&] {
        ++runs;
        // The hook reads the room from the pending march, so the answer must be stored before the
        // hook runs: 100 - 60 = 40.
        seenRoom = CountryData::getInstance().mMarch->data;
    });
    receive(5207, reply(13, 0, 100, 60));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(seenRoom, 40u);
    // A full and an overfull embassy both leave no room. Subtracting 60 from 50 in unsigned
    // numbers would wrap to 4294967286, so the result is held at 0. The hook was used up by the
    // first answer and does not run for these.
    for (auto [capacity, stationed] : {std::pair{60u, 60u}, {50u, 60u}}) {
        receive(5207, reply(13, 0, capacity, stationed));
        EXPECT_EQ(CountryData::getInstance().mMarch->data, 0u);
    }
    EXPECT_EQ(runs, 1);
    // A refused answer keeps the hook pending.
    CountryNetLogic::queryEmbassyCapacity(5, [&] { ++runs; });
    receive(5207, reply(13, 3, 100, 0));
    errorShown();
    EXPECT_EQ(runs, 1);
    receive(5207, reply(13, 0, 100, 0));
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(CountryData::getInstance().mMarch->data, 100u);
}

TEST_F(MarchRequestsTest, SuccessfulRepliesReachTheRespondersWithTheirTroopsInOrder) {
    // Two replies to a start that differ only in the march type, 2 and 3. Both reach the
    // responders but just one toast appears, so the toast depends on the type.
    receive(5207, reply(1, 0, 0, 0, 2));
    receive(5207, reply(1, 0, 0, 0, 3));
    receive(5207, reply(5, 0, 0, 0, 0, {{1001, 5}, {1002, 6}, {1003, 7}}));
    EXPECT_EQ(toasts(), (std::vector<std::string>{"Resources on their way"}));
    EXPECT_EQ(calls,
              (std::vector<std::string>{"ICountryMarchOperateRespond 1", "ICountryMarchOperateRespond 1",
                                        "ICountryMarchOperateRespond 5"}));
    // Asserted first, since the lines below index the replies.
    ASSERT_EQ(observers.replies.size(), 3u);
    EXPECT_TRUE(observers.replies[0].vos.empty());
    EXPECT_EQ(observers.replies[2].vos, (std::vector<game::MapArmyVo>{{1001, 5}, {1002, 6}, {1003, 7}}));
    // A troop count beyond the bytes is refused before anything is told.
    calls.clear();
    Bytes shortBody = reply(5, 0);
    // Byte 3 is the troop count, behind the 16-bit action and the result byte. The body now
    // promises two entries, 16 bytes, that are not there. The whole frame is dropped, so no
    // responder sees a half-read reply.
    shortBody[3] = 2;
    receive(5207, shortBody);
    EXPECT_TRUE(log.contains("[ERROR] frame 5207 dropped"));
    EXPECT_TRUE(calls.empty());
}

TEST_F(MarchRequestsTest, LogoutForgetsTheMarketCounterTheHookAndTheFollowedMarch) {
    // Every value is set to something other than its cleared state first, otherwise the checks
    // after the logout would prove nothing.
    pendingMarch(1, 1);
    CountryNetLogic::getInstance().errorMarket = 1;
    CountryNetLogic::getInstance().callBackFunc = [] {};
    auto& country = CountryData::getInstance();
    country.followMarchId = "12";
    country.mReqFollowing = true;
    country.curLoginIP = "10.0.0.9";
    country.curLoginPort = 9001;
    country.curServerGroup = 4;
    // Two steps: the logout of the stores, then the country data's own reset. The checks hold for
    // the state after both.
    storetest::logout();
    country.loginOutReset();
    EXPECT_EQ(CountryNetLogic::getInstance().errorMarket, 0u);
    EXPECT_FALSE(CountryNetLogic::getInstance().callBackFunc);
    EXPECT_EQ(country.followMarchId, "");
    EXPECT_FALSE(country.mReqFollowing);
    EXPECT_EQ(country.mMarch, nullptr);
    // Here the address has no value at all. defaultServerGroup leaves an empty string instead, so
    // readers must tell the two apart.
    EXPECT_FALSE(country.curLoginIP.has_value());
    EXPECT_EQ(country.curLoginPort, 0u);
}

TEST(CountryDataTest, TheKingTowersAndTheOwnKingdom) {
    // Walks the table itself, so a tower added there is covered as well. The cells are points with
    // floating coordinates, hence the casts to the unsigned numbers that isKingTower takes.
    for (const rt::Point& cell : CountryData::KING_TOWERS)
        EXPECT_TRUE(CountryData::isKingTower(static_cast<uint32_t>(cell.x), static_cast<uint32_t>(cell.y)));
    EXPECT_FALSE(CountryData::isKingTower(91, 359));
    EXPECT_FALSE(CountryData::isKingTower(89, 362));
    // The country data is a singleton that other cases also change, so it is cleared before use.
    CountryData::resetForTests();
    game::CityData::player = std::make_shared<game::PlayerVo>();
    // The own kingdom is read from the player, who must exist before defaultServerGroup is called.
    game::CityData::player->serverGroup = 3;
    auto& country = CountryData::getInstance();
    country.curServerGroup = 8;
    country.curLoginIP = "10.0.0.9";
    country.curLoginPort = 9001;
    // Goes back from the visited kingdom 8 to the player's 3 and drops the login address and port
    // that belonged to the visit.
    country.defaultServerGroup();
    EXPECT_EQ(country.curServerGroup, 3u);
    EXPECT_EQ(country.curLoginIP, "");
    EXPECT_EQ(country.curLoginPort, 0u);
    // Both static holders are emptied, so the player made here does not reach the cases that
    // follow.
    game::CityData::resetForTests();
    CountryData::resetForTests();
}

}  // namespace
