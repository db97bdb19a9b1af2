// The alliance request builders the panel, its join tab and its main page
// use, as a table checked on the test peer's record of what arrived: the
// action and fields of each body, and the store a builder empties first.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/StoreTestSupport.h"
#include "game/data/datas/alliancedata/AllianceHelpData.h"
#include "game/data/vo/alliancevo/AllianceHelpInfo.h"
#include "game/module/alliance/data/AllianceItemInfoData.h"
#include "game/module/alliance/data/AllianceItemSignVo.h"
#include "game/module/alliance/logic/AllianceCreateNetLogic.h"
#include "game/module/alliance/logic/AllianceListNetLogic.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/net/session/EconomyLoopback.h"
#include "game/net/support/WireBytes.h"
#include "peer/PeerAlliance.h"
#include "peer/PeerAllianceLists.h"
#include "peer/PeerAlliances.h"

namespace {

using game::AllianceCreateNetLogic;
using game::AllianceNetLogic;
using nettest::WireBytes;

// Runs the builders over a loopback session, so the bodies are checked as the peer received them
// and not as the client meant to write them. The three peer parts are built on the base fixture's
// peer and must not outlive it.
class AllianceBuildersAgainstThePeerTest : public sessiontest::EconomyLoopback {
protected:
    // The order matters: the base fixture must have run before the peer is dereferenced, and the
    // lists are built on the world, which therefore has to exist first. The stores are emptied
    // before the session starts, so it does not begin with entries left by an earlier test.
    void SetUp() override {
        storetest::resetFeatureStores();
        EconomyLoopback::SetUp();
        world = std::make_unique<testpeer::PeerAlliance>(*peer);
        lists = std::make_unique<testpeer::PeerAllianceLists>(*peer, *world);
        alliances = std::make_unique<testpeer::PeerAlliances>(*peer);
    }
    // Takes things down in the reverse order of SetUp: the lists go before the world they were
    // given, and all three before the base fixture ends the session. The last reset keeps entries
    // out of later tests in the same process.
    void TearDown() override {
        alliances.reset();
        lists.reset();
        world.reset();
        EconomyLoopback::TearDown();
        storetest::resetFeatureStores();
    }

    std::unique_ptr<testpeer::PeerAlliance> world;
    std::unique_ptr<testpeer::PeerAllianceLists> lists;
    std::unique_ptr<testpeer::PeerAlliances> alliances;
};

// Each row fills a store, sends one request and then looks at two things: the client's store
// straight after the call, and the bytes that reached the peer.
TEST_F(AllianceBuildersAgainstThePeerTest, EachBuilderSendsItsActionAndFieldsAndEmptiesItsStoreFirst) {
    loginAndSettle();
    struct Row {
        const char* name;
        std::function<void()> fill;  // puts something in the store the builder empties
        std::function<void()> send;
        uint16_t protocol;
        std::vector<uint8_t> body;    // the start of the body, as the peer received it
        std::function<bool()> empty;  // the store is empty once the request left
    };
    // Rows whose builder has no store to empty use this and the check below, which makes the store
    // test pass trivially for them.
    auto none = [] {};
    auto always = [] { return true; };
    // Puts one entry in the help store, so that a length of 0 after the send can only mean that
    // the builder emptied it.
    auto help = [] {
        game::AllianceHelpInfo info;
        info.i64HelpID = game::UInt64(7, 0);
        game::AllianceHelpData::getInstance().pushOne(info);
    };
    // Does the same for the wish list, whose emptiness is read from its keys.
    auto wish = [] {
        auto line = std::make_shared<game::AllianceItemSignVo>();
        line->idItemType = 700027;
        line->nConfigCount = 5;
        line->szSignerName = "Brenna";
        game::AllianceItemInfoData::getInstance().update(line);
    };
    // Each body lists only the leading fields, and later bytes are not compared. For action 5101
    // these are the action, a zero word and five 32-bit numbers: promoting player 8002 to 3 gives
    // 8, 0, 8002, 3, 1, 0, 0. The main information row covers 20 zero bytes, and the headline row
    // the 14 bytes up to and including the icon.
    const std::vector<Row> rows = {
        {"join or apply", none, [] { AllianceNetLogic::requestAlliance(41); }, 5101,
         WireBytes().u16(1).u16(0).u32(41).u32(0).u32(0).u32(0).u32(0).bytes(), always},
        {"leave, no target", none, [] { AllianceNetLogic::quitAlliance(); }, 5101,
         WireBytes().u16(2).u16(0).u32(0).u32(0).u32(0).u32(0).u32(0).bytes(), always},
        {"promote, marked 1", none, [] { AllianceNetLogic::promoteAlliance(8002, 3); }, 5101,
         WireBytes().u16(8).u16(0).u32(8002).u32(3).u32(1).u32(0).u32(0).bytes(), always},
        {"demote, marked 1", none, [] { AllianceNetLogic::demoteAlliance(8002, 1); }, 5101,
         WireBytes().u16(9).u16(0).u32(8002).u32(1).u32(1).u32(0).u32(0).bytes(), always},
        {"hand over the lead", none, [] { AllianceNetLogic::abdicateAlliance(8002); }, 5101,
         WireBytes().u16(11).u16(0).u32(8002).u32(0).u32(0).u32(0).u32(0).bytes(), always},
        {"the first page, nothing held", none, [] { game::AllianceListNetLogic::allianceListReply(10); },
         5107, WireBytes().u32(10).u16(0).u16(0).bytes(), always},
        {"the main information, all zero", none, [] { AllianceNetLogic::allianceMainList(); }, 5109,
         WireBytes().u16(0).u16(0).u16(0).u16(0).u32(0).u32(0).u32(0).bytes(), always},
        {"the player's requests", none, [] { AllianceNetLogic::queryAllianceRequestListUser(); }, 5111,
         WireBytes().u16(2).u16(0).u16(0).bytes(), always},
        {"the help list", help, [] { AllianceNetLogic::queryAllianceHelpList(); }, 5102,
         WireBytes().u16(1).u16(0).u32(0).u32(0).bytes(),
         [] { return game::AllianceHelpData::getInstance().length() == 0; }},
        {"the wish list", wish, [] { AllianceNetLogic::requestGoodItemSignList(); }, 5112,
         WireBytes().u16(1).u16(0).u16(0).bytes(),
         [] { return game::AllianceItemInfoData::getInstance().wishKeys().empty(); }},
        {"a search by name", none, [] { AllianceNetLogic::searchAllianceCheck("Wolv"); }, 5085,
         WireBytes().u16(0).u16(0).text("Wolv", 32).bytes(), always},
        {"a new headline", none, [] { AllianceCreateNetLogic::setHeadlineAlliance("Hold"); }, 5100,
         WireBytes().u16(3).u16(0).u32(0).u32(0).u16(0).bytes(), always},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.fill();
        // Several rows share a protocol, 5101 alone has five, so earlier frames are already on
        // record. Counting first makes the wait below end on a new frame and not on an old one.
        const size_t before = peer->frameCount(testpeer::Role::Game, row.protocol);
        row.send();
        // Checked before the session is pumped. Once it runs, an answer could fill the store again
        // and hide whether the builder had emptied it.
        EXPECT_TRUE(row.empty()) << "the store was not emptied before the request";
        // Asserted, because without a frame there would be no last element to read below.
        ASSERT_TRUE(pump([&] { return peer->frameCount(testpeer::Role::Game, row.protocol) > before; }));
        const auto frames = peer->frames(testpeer::Role::Game, row.protocol);
        const auto body = frames.back().body();
        // Also asserted: the comparison takes as many bytes as the row lists and would run past
        // the end of a shorter body.
        ASSERT_GE(body.size(), row.body.size());
        EXPECT_EQ(std::vector<uint8_t>(body.begin(), body.begin() + long(row.body.size())), row.body);
        EXPECT_TRUE(frames.back().fault.empty()) << frames.back().fault;
        // Lets this row's traffic finish before the next row fills its store and counts its
        // frames.
        settle();
    }
}

}  // namespace
