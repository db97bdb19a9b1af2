// The area query, the object pushes and removals, and the four detail
// replies: what reaches the map store, in which order the views hear of it,
// and the records the open pop-ups get.

#include "engine/configs/StageConstants.h"
#include "game/customUI/loading/LoadHint.h"
#include "game/module/map/country/net/MapBuild.h"
#include "game/module/map/country/net/MapBuildData.h"
#include "game/module/map/country/net/MapDisappare.h"
#include "game/module/map/country/net/MapHolyData.h"
#include "game/module/map/country/net/MapMessagesFixture.h"
#include "game/module/map/country/net/MapMonsterData.h"
#include "game/module/map/country/net/MapResourceData.h"
#include "game/net/core/FieldsWrite.h"
#include "runtime/anim/Juggler.h"
#include "runtime/display/Sprite.h"
#include "support/SizedPack.h"

namespace {

using game::MapBuildReceiveVo;
using game::MapInfoData;
using maptest::Bytes;
using maptest::WireBytes;

// A 5203 body behind its header: the object `low` of kingdom 1 at a cell,
// with a life and the given texts.
Bytes object(uint32_t low, uint32_t x, uint32_t y, uint32_t life, const std::vector<std::string>& texts) {
    // The body opens with nModeType 3, kingdom 1, the cell and object type 2, and then the 64-bit
    // id, low word first and high word 1. After two zero ids come four 16-bit numbers, of which
    // the 2 is read back as sState, then the life as nParam1 and 1000 as nParam2. The add test
    // checks these fixed values, so a change here must be matched there.
    WireBytes body;
    body.u32(3).u16(1).u16(x).u16(y).u16(2).u64(low, 1).u64(0, 0).u64(0, 0);
    body.u16(1).u16(5).u16(2).u16(0).u32(life).u32(1000).zeros(20);
    body.u8(static_cast<uint32_t>(texts.size()));
    // An 8-bit count stands before the list and a 16-bit byte length before each text. With no
    // texts the body ends at a zero count, which is how most cases here call it.
    for (const std::string& text : texts) body.u16(static_cast<uint32_t>(text.size())).raw(text);
    return body;
}

// A 5201 body behind its header: the object `low` of kingdom 1 gone from the cell 10, 20.
Bytes gone(uint32_t low) {
    // Filled through the real value object and its writer, so the field order on the wire has one
    // source. Only the cell and the id matter to the cases here; the rest keeps its defaults.
    game::MapDisappareReceiveVo vo;
    vo.sPosX = 10;
    vo.sPosY = 20;
    vo.i64MapDataID = game::UInt64(low, 1);
    return game::FieldsWrite::bytesOf(vo);
}

class MapObjectMessagesTest : public maptest::MapMessagesTest {
protected:
    // The store is keyed by the string form of the whole 64-bit id. The high word 1 is the one
    // object() and gone() write, so all three must agree or a lookup finds nothing. A null result
    // means the object is not held.
    static MapInfoData::Build stored(uint32_t low) {
        return MapInfoData::getInstance().getVoById64(game::UInt64(low, 1).toString());
    }
};

TEST_F(MapObjectMessagesTest, AnAddStoresTheWholeObjectAndTellsTheObjectLayer) {
    receive(5203, join(header(1), object(7, 90, 361, 800, {"Ana", "#*#", "Wolves", "extra"})));
    auto build = stored(7);
    ASSERT_NE(build, nullptr);
    EXPECT_EQ(build->nModeType, 3u);
    EXPECT_EQ(build->sServerGroup, 1u);
    EXPECT_EQ(build->sPosX, 90u);
    EXPECT_EQ(build->sPosY, 361u);
    EXPECT_EQ(build->sObjType, 2u);
    EXPECT_EQ(build->sState, 2u);
    EXPECT_EQ(build->nParam1, 800u);
    EXPECT_EQ(build->nParam2, 1000u);
    // Kept as read; a fourth entry is read and dropped.
    EXPECT_EQ(build->sUserName, "Ana");
    EXPECT_EQ(build->sAllianceAbbr, "#*#");
    EXPECT_EQ(build->sAllianceName, "Wolves");
    // Exactly one entry: a plain add reaches the object layer and raises no SHOW_BLOOD_BUILD,
    // which an update does.
    EXPECT_EQ(calls, (std::vector<std::string>{"ICountryBuild " + build->i64MapDataID.toString()}));

    // A zero life and an empty text list are valid input: the names stay empty and nothing is
    // logged as an error.
    receive(5203, join(header(1), object(8, 1, 1, 0, {})));
    EXPECT_EQ(stored(8)->sUserName, "");
    EXPECT_FALSE(log.contains("[ERROR]"));
}

TEST_F(MapObjectMessagesTest, AnUpdateIsAnnouncedWhileTheStoreStillHoldsTheOldRecord) {
    receive(5203, join(header(1), object(7, 90, 361, 800, {})));
    uint32_t lifeStored = 0;
    auto listener = engine::Pools::eventDispatcher->addEventListener(
        game::CountryBuildEvent::SHOW_BLOOD_BUILD, [&](rt::Event& e) {
            // The event carries a shared pointer to the incoming record, not the stored one. At
            // this moment the two differ: 650 in the event, 800 in the store. A view can therefore
            // work out the loss of 150, which would be impossible if the store were written first.
            auto update = *e.dataAs<std::shared_ptr<MapBuildReceiveVo>>();
            EXPECT_EQ(update->nParam1, 650u);
            lifeStored = stored(7)->nParam1;
        });
    // Drops the entry left by the add, so the list below belongs to the update alone.
    calls.clear();
    receive(5203, join(header(2), object(7, 90, 361, 650, {})));
    EXPECT_EQ(lifeStored, 800u);
    EXPECT_EQ(stored(7)->nParam1, 650u);
    // The blood event comes first and the object layer second; the store is overwritten by the end
    // of the frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"SHOW_BLOOD_BUILD",
                                               "ICountryBuild " + stored(7)->i64MapDataID.toString()}));
}

TEST_F(MapObjectMessagesTest, ATeleportArrivalCarriesTheCellItCameFrom) {
    receive(5203, join(header(1), object(7, 10, 20, 0, {})));
    // The frame itself names just the new cell 30, 41. The old cell 10, 20 is taken from the
    // record stored under the same id, so it must be read before that record is replaced.
    receive(5203, join(header(3), object(7, 30, 41, 0, {})));
    EXPECT_EQ(stored(7)->sPosX, 30u);
    EXPECT_EQ(stored(7)->sOldPosX, 10u);
    EXPECT_EQ(stored(7)->sOldPosY, 20u);
    // An object not stored arrives from nowhere.
    receive(5203, join(header(3), object(9, 30, 41, 0, {})));
    EXPECT_EQ(stored(9)->sOldPosX, 0u);
    EXPECT_EQ(stored(9)->sOldPosY, 0u);
    // An action outside the table changes nothing.
    calls.clear();
    receive(5203, join(header(4), object(11, 1, 1, 0, {})));
    EXPECT_EQ(stored(11), nullptr);
    EXPECT_TRUE(calls.empty());
}

TEST_F(MapObjectMessagesTest, ARefusedObjectPushIsShownAndNothingMoreIsRead) {
    // Action 1 with result 2 and no body at all. A handler that went on reading after the refusal
    // would run out of bytes and have its frame logged as an error, which the log check would
    // catch.
    receive(5203, header(1, 2));
    EXPECT_EQ(errorShown(), "Object refused");
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(log.contains("[ERROR] frame"));
    receive(5201, header(1, 2));
    EXPECT_NE(errorShown(), "");
    receive(5205, header(1, 9));
    EXPECT_NE(errorShown(), "");
    EXPECT_TRUE(calls.empty());
}

TEST_F(MapObjectMessagesTest, TheAreaQueryOpensTheCurtainItWasSentUnderAnswerOrRefusal) {
    using game::LoadHint;
    // The curtain draws from static places: an asset pack holding img_cloud, a juggler that moves
    // it and a parent sprite. All of them are set before the first showLoad.
    testsupport::SizedPack pack({{"img_cloud", 600, 640}});
    engine::Pools::swfAssetsManager = pack.load();
    auto juggler = std::make_shared<rt::Juggler>();
    engine::StageConstants::juggler = juggler;
    LoadHint::initParent(std::make_shared<rt::Sprite>());
    // 0 is an answer and 9 a refusal. The curtain must open for both, or a refused query would
    // leave the player behind closed clouds.
    for (uint32_t result : {0u, 9u}) {
        SCOPED_TRACE(result);
        LoadHint::showLoad([] {});
        // Time moves only by hand here: ten steps of 0.1 make one second, enough for the curtain
        // to reach CLOSED. The state is asserted because OPENING proves nothing unless it was shut
        // before.
        for (int i = 0; i < 10; ++i) juggler->advanceTime(0.1);
        ASSERT_EQ(LoadHint::state(), LoadHint::CLOSED);
        receive(5205, join(header(1, result), WireBytes().u32(90).u32(360).u32(1).u64(0, 0)));
        EXPECT_EQ(LoadHint::state(), LoadHint::OPENING);
        // Three more seconds let the opening run out, so the second round starts from a curtain at
        // rest.
        for (int i = 0; i < 30; ++i) juggler->advanceTime(0.1);
        errorShown();
    }
    // The curtain and the juggler are static and outlive this case, so they are put back for the
    // next one.
    LoadHint::resetForTests();
    engine::StageConstants::resetForTests();
}

TEST_F(MapObjectMessagesTest, ARemovalIsToldBeforeTheStoreMarksTheObject) {
    receive(5203, join(header(1), object(7, 10, 20, 0, {})));
    calls.clear();
    receive(5201, join(header(1), gone(7)));
    EXPECT_EQ(calls, (std::vector<std::string>{"ICountryBuildDisappare held"}));
    // A removal does not erase the record. It stays findable with isReqGC set, so code that looks
    // an object up has to reckon with marked ones.
    ASSERT_NE(stored(7), nullptr);
    EXPECT_TRUE(stored(7)->isReqGC);
    // A teleport departure likewise; an unknown action and an unknown id change nothing.
    receive(5203, join(header(1), object(8, 10, 20, 0, {})));
    calls.clear();
    // Three frames leave two entries. Action 2 for object 8 is told as held, action 5 is not told
    // at all, and action 1 for the unknown id 99 is still told, as gone.
    receive(5201, join(header(2), gone(8)));
    receive(5201, join(header(5), gone(9)));
    receive(5201, join(header(1), gone(99)));
    EXPECT_EQ(calls,
              (std::vector<std::string>{"ICountryBuildDisappare held", "ICountryBuildDisappare gone"}));
    EXPECT_TRUE(stored(8)->isReqGC);
}

TEST_F(MapObjectMessagesTest, EachDetailReplyGoesToItsPopUpUnderItsEvent) {
    game::MapBuildDataReceiveVo citySent;
    citySent.i64MapDataID = game::UInt64(5, 1);
    citySent.i64Score = game::UInt64(1000, 0);
    citySent.i64KillNum = game::UInt64(20, 0);
    citySent.idUser = 42;
    citySent.nPosX = 90;
    citySent.nPosY = 361;
    citySent.nServerGroup = 1;
    citySent.nEmbassySize = 500;
    citySent.nReachEmbassySize = 100;
    citySent.nCaptyreHeroCount = 2;
    citySent.i64RewordMoney = game::UInt64(300, 0);
    citySent.nLookface = 7;
    citySent.bAllianceAutoJoin = 1;
    citySent.sUserName = "Ana";
    citySent.sAllianceAbbr = "WX";
    citySent.sAllianceName = "Wolves";
    // The detail replies go in without the action and result header that the object and area
    // frames carry; their first bytes are already fields.
    receive(5202, game::FieldsWrite::bytesOf(citySent));
    // The two 16-bit numbers come signed: 0xFFFF wraps to the largest 32-bit value.
    receive(5204, WireBytes().u64(6, 0).u16(0xFFFF).u16(3).u32(5000).zeros(32).u8(0));
    game::MapMonsterDataReceiveVo monsterSent;
    monsterSent.idMonster = game::UInt64(7, 0);
    monsterSent.nStreakEndTime = 1800;
    monsterSent.nStreakAtkAdd = 250;
    monsterSent.nStreakCount = 3;
    // The largest unsigned value shows that this field keeps its full 32 bits on the way through
    // the writer and the reader.
    monsterSent.nParam = 0xFFFFFFFF;
    receive(5211, game::FieldsWrite::bytesOf(monsterSent));
    game::MapHolyDataReceiveVo holySent;
    holySent.i64MapDataID = game::UInt64(9, 0);
    holySent.nPosX = 90;
    holySent.nPosY = 360;
    holySent.nServerGroup = 1;
    holySent.nShowTime = 120;
    holySent.nState = 3;
    receive(5212, game::FieldsWrite::bytesOf(holySent));
    // Asserted because the lines below index eventData by the same order, 0 to 3.
    ASSERT_EQ(calls, (std::vector<std::string>{"RESPOND_MAP_BUILD_DATA", "RESPOND_MAP_RESOURCE_DATA",
                                               "RESPOND_MAP_MONSTER_DATA", "RESPOND_MAP_HOLY_DATA"}));
    // any_cast needs the exact type that was stored, so a payload handed over as another pointer
    // type would throw here.
    auto city = std::any_cast<std::shared_ptr<game::MapBuildDataReceiveVo>>(eventData[0]);
    EXPECT_EQ(city->idUser, 42u);
    EXPECT_EQ(city->nEmbassySize, 500u);
    EXPECT_EQ(city->nReachEmbassySize, 100u);
    EXPECT_EQ(city->i64RewordMoney, game::UInt64(300, 0));
    EXPECT_EQ(city->bAllianceAutoJoin, 1u);
    EXPECT_EQ(city->sAllianceName, "Wolves");
    auto tile = std::any_cast<std::shared_ptr<game::MapResourceDataReceiveVo>>(eventData[1]);
    // The 16 bits 0xFFFF are read as -1, and -1 in an unsigned 32-bit field is 4294967295. The
    // level 3 has no sign bit and stays 3.
    EXPECT_EQ(tile->sResourceType, 4294967295u);
    EXPECT_EQ(tile->sResourceLev, 3u);
    EXPECT_EQ(tile->nLeftCapa, 5000u);
    // The hand-written 5204 body ends in a zero byte, so no texts follow it and the name is empty.
    EXPECT_EQ(tile->sUserName, "");
    auto monster = std::any_cast<std::shared_ptr<game::MapMonsterDataReceiveVo>>(eventData[2]);
    EXPECT_EQ(monster->nStreakAtkAdd, 250u);
    EXPECT_EQ(monster->nParam, 4294967295u);
    auto holy = std::any_cast<std::shared_ptr<game::MapHolyDataReceiveVo>>(eventData[3]);
    // idUser was not set on the sent object, so its zero default makes the round trip.
    EXPECT_EQ(holy->idUser, 0u);
    EXPECT_EQ(holy->nShowTime, 120u);
    EXPECT_EQ(holy->nState, 3u);
    // Nothing is stored.
    EXPECT_EQ(MapInfoData::getInstance().getVoById64(game::UInt64(5, 1).toString()), nullptr);
}

}  // namespace
