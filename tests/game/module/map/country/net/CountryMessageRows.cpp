// The map/country feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <typeinfo>
#include <vector>

#include "game/data/vo/map/PosCollectInfoVo.h"
#include "game/data/vo/march/MapMarchDataReceiveVo.h"
#include "game/module/map/country/net/MapBuild.h"
#include "game/module/map/country/net/MapBuildData.h"
#include "game/module/map/country/net/MapDisappare.h"
#include "game/module/map/country/net/MapHolyData.h"
#include "game/module/map/country/net/MapMarchDisappare.h"
#include "game/module/map/country/net/MapMarchOperate.h"
#include "game/module/map/country/net/MapMonsterData.h"
#include "game/module/map/country/net/MapQuery.h"
#include "game/module/map/country/net/MapResourceData.h"
#include "game/module/map/country/net/PosCollectInfo.h"
#include "game/module/map/country/net/RebelArmy.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

// Each row holds the same message twice: bytes spelled out by hand, and a lambda that fills the
// receive object by field name and writes it with FieldsWrite. When a field is added or moved,
// both spellings have to change together. Fields that a lambda leaves unset appear in the
// hand-written bytes as zeros.
std::vector<ReaderRow> readers() {
    return {
        {P::MAP_DISAPPARE,
         "MapDisappareReceive",
         join(header(1), WireBytes().u16(90).u16(360).u64(5, 1)),
         {},
         [] {
             // bytesOf covers only the object's own fields, so the lambda puts the same header in
             // front by hand. The rows whose bytes start without header() do no such join.
             game::MapDisappareReceiveVo gone;
             gone.sPosX = 90;
             gone.sPosY = 360;
             gone.i64MapDataID = game::UInt64(5, 1);
             return join(header(1), game::FieldsWrite::bytesOf(gone));
         }},
        // No action or result: 84 bytes and the text list.
        {P::MAP_BUILD_DATA,
         "MapBuildDataReceive",
         WireBytes().u64(5, 1).zeros(76).u8(3).u16(2).raw("ab").u16(0).u16(0),
         {},
         [] {
             // The 84 bytes are the 8-byte id and 76 zeros. The text list is a one-byte count,
             // here 3, then a 16-bit length before each text: "ab" takes 2 + 2 bytes and the two
             // empty texts 2 each, which makes 9 bytes.
             game::MapBuildDataReceiveVo city;
             city.i64MapDataID = game::UInt64(5, 1);
             city.sUserName = "ab";
             return game::FieldsWrite::bytesOf(city);
         }},
        {P::MAP_BUILD,
         "MapBuildReceive",
         join(header(1), WireBytes()
                             .u32(3)
                             .u16(1)
                             .u16(90)
                             .u16(361)
                             .u16(3)
                             .u64(5, 1)
                             .zeros(52)
                             .u8(3)
                             .u16(2)
                             .raw("ab")
                             .u16(0)
                             .u16(0)),
         {},
         [] {
             // The fixed part behind the header is 12 bytes up to sObjType, 8 of id and 52 zeros,
             // 72 in all; the three-text list follows. The value 3 stands for nModeType, for
             // sObjType and for the text count, so go by position and width when editing the
             // bytes.
             game::MapBuildReceiveVo object;
             object.nModeType = 3;
             object.sServerGroup = 1;
             object.sPosX = 90;
             object.sPosY = 361;
             object.sObjType = 3;
             object.i64MapDataID = game::UInt64(5, 1);
             object.sUserName = "ab";
             return join(header(1), game::FieldsWrite::bytesOf(object));
         }},
        {P::MAP_RESOURCE_DATA,
         "MapResourceDataReceive",
         WireBytes().u64(6, 0).u16(0xFFFF).u16(2).zeros(36).u8(3).u16(0).u16(0).u16(0),
         {},
         [] {
             // sResourceType travels in 16 bits but is held in 32. The wire's 0xFFFF is -1, which
             // widens with its sign to 0xFFFFFFFF; writing it back keeps the low half, 0xFFFF.
             game::MapResourceDataReceiveVo tile;
             tile.i64MapDataID = game::UInt64(6, 0);
             tile.sResourceType = 0xFFFFFFFF;
             tile.sResourceLev = 2;
             return game::FieldsWrite::bytesOf(tile);
         }},
        {P::MAP_QUERY,
         "MapQueryReceive",
         join(header(3), WireBytes().u32(90).u32(360).u32(1).u64(4, 2)),
         {},
         [] {
             // Both parameters and the server group take 32 bits here, whereas the cell of
             // MAP_DISAPPARE and MAP_BUILD takes 16 bits per coordinate.
             game::MapQueryReceiveVo echoed;
             echoed.nParam1 = 90;
             echoed.nParam2 = 360;
             echoed.nServerGroup = 1;
             echoed.i64MapDataID = game::UInt64(4, 2);
             return join(header(3), game::FieldsWrite::bytesOf(echoed));
         }},
        // An 8-bit result and count behind the action; one troop entry.
        {P::MAP_MARCH_OPERATE,
         "MapMarchOperateReceive",
         WireBytes()
             .u16(5)
             .u8(0)
             .u8(1)
             .u16(2)
             .u16(3)
             .u32(4)
             .u32(6)
             .u32(7)
             .u32(90)
             .u32(360)
             .u64(8, 0)
             .u64(9, 1)
             .u32(1001)
             .u32(40),
         {},
         [] {
             // The head adds up to 44 bytes: 8 up to sWithHero, five 32-bit values and two 64-bit
             // ids. Each troop entry adds 8, so this frame is 52 bytes long. cNum is set to match
             // the single entry in vos.
             game::MapMarchOperateReceiveVo march;
             march.sAction = 5;
             march.cNum = 1;
             march.sMarchType = 2;
             march.sWithHero = 3;
             march.idUser = 4;
             march.nParam = 6;
             march.nParam2 = 7;
             march.nPosX = 90;
             march.nPosY = 360;
             march.idMarch = game::UInt64(8, 0);
             march.i64Param = game::UInt64(9, 1);
             march.vos = {{.type = 1001, .num = 40}};
             return game::FieldsWrite::bytesOf(march);
         }},
        {P::MAP_MARCH_DATA,
         "MapMarchDataReceive",
         join(header(1), WireBytes().u16(3).u8(1).u8(0).zeros(72).u64(12, 0).u8(2).u16(0).u16(0)),
         {},
         [] {
             // The march id comes late, behind 4 bytes of type and state and 72 zeros, at offset
             // 76 after the header. This text list has two entries, both empty.
             game::MapMarchDataReceiveVo march;
             march.sMarchType = 3;
             march.cMarchState = 1;
             march.i64MarchID = game::UInt64(12, 0);
             return join(header(1), game::FieldsWrite::bytesOf(march));
         }},
        {P::MAP_MARCH_DISAPPARE,
         "MapMarchDisappareReceive",
         join(header(1), WireBytes().u32(7).u64(12, 0)),
         {},
         [] {
             // nParam precedes the id on the wire, and the id is 64 bits wide, so the fields
             // behind the header take 12 bytes.
             game::MapMarchDisappareReceiveVo gone;
             gone.nParam = 7;
             gone.i64MarchID = game::UInt64(12, 0);
             return join(header(1), game::FieldsWrite::bytesOf(gone));
         }},
        {P::MAP_MONSTER_DATA,
         "MapMonsterDataReceive",
         WireBytes().u64(7, 0).u32(1).u32(2).u32(3).u32(4),
         {},
         [] {
             // The four values differ, so that two fields read in the wrong order would show up.
             // This message has neither a header nor a text list: it is 24 bytes, an id and four
             // 32-bit values.
             game::MapMonsterDataReceiveVo monster;
             monster.idMonster = game::UInt64(7, 0);
             monster.nStreakEndTime = 1;
             monster.nStreakAtkAdd = 2;
             monster.nStreakCount = 3;
             monster.nParam = 4;
             return game::FieldsWrite::bytesOf(monster);
         }},
        {P::MAP_HOLY_DATA,
         "MapHolyDataReceive",
         WireBytes().u64(9, 0).zeros(44).u32(3).u8(3).u16(0).u16(0).u16(0),
         {},
         [] {
             // The first 3 in the bytes is nState, in 32 bits after 44 zeros; the second is the
             // one-byte count of the three empty texts.
             game::MapHolyDataReceiveVo holy;
             holy.i64MapDataID = game::UInt64(9, 0);
             holy.nState = 3;
             return game::FieldsWrite::bytesOf(holy);
         }},
        {P::POS_COLLECT,
         "PosCollectInfoReceive",
         join(header(3), WireBytes().u32(0).u32(20).u16(1).u16(1).u64(12, 0).u16(1).u16(2).u16(1).u16(1).text(
                             "home", 32)),
         {},
         [] {
             // No count is set here: of the two 16-bit ones in the bytes, one is sEndFlag and the
             // other the number of entries in stPos. The label fills a fixed 32 bytes with no
             // length in front, unlike the text lists of the other rows.
             game::PosCollectReceiveVo list;
             list.nMaxCount = 20;
             list.sEndFlag = 1;
             list.stPos.push_back({.i64Key = game::UInt64(12, 0),
                                   .sPosX = 1,
                                   .sPosY = 2,
                                   .nServerGroup = 1,
                                   .nType = 1,
                                   .szText = "home"});
             return join(header(3), game::FieldsWrite::bytesOf(list));
         }},
        // A frame of only the action is whole.
        {P::REBEL_ARMY,
         "RebelArmyReceive",
         WireBytes().u16(1).u16(0).u16(2).u16(1).u32(3).u32(5),
         {2},
         [] {
             // The action and result belong to this object's own fields, so no header is joined
             // on. The 2 in the row above is the length of a frame that holds just the 16-bit
             // action.
             game::RebelArmyReceiveVo rebels;
             rebels.sAction = 1;
             rebels.sParam = 2;
             rebels.sCount = 1;
             rebels.stMsg = {{.nID = 3, .nLev = 5}};
             return game::FieldsWrite::bytesOf(rebels);
         }},
    };
}

// A row names the message class by typeid, fills a send object through make and gives the body
// expected from it. One class may have several rows, as MapMarchOperateSend does for a filled and
// for a nearly empty request.
std::vector<WriterRow> writers() {
    return {
        // An area query: the centre cell and the kingdom, then a zero object id.
        {P::MAP_QUERY, "MapQuerySend", typeid(game::MapQuerySend), make<game::MapQuerySendVo>([](auto& vo) {
             // i64MapDataID stays unset, which gives the closing u64(0, 0). The body is 24 bytes.
             vo.sAction = 3;
             vo.nParam1 = 90;
             vo.nParam2 = 361;
             vo.nServerGroup = 7;
         }),
         WireBytes().u16(3).u16(0).u32(90).u32(361).u32(7).u64(0, 0)},
        // A march start: the 44-byte head with the count of the entries written, whatever cNum says.
        {P::MAP_MARCH_OPERATE, "MapMarchOperateSend", typeid(game::MapMarchOperateSend),
         make<game::MapMarchOperateSendVo>([](auto& vo) {
             // The 9 is wrong on purpose: vos holds two entries, and the expected bytes carry 2 at
             // the count's place. The body is 44 + 2 * 8 = 60 bytes.
             vo.sAction = 1;
             vo.cNum = 9;
             vo.sMarchType = 7;
             vo.idUser = 4242;
             vo.nParam = 3;
             vo.nParam2 = 2;
             vo.nPosX = 100;
             vo.nPosY = 201;
             vo.idMarch = game::UInt64(77, 1);
             vo.i64Param = game::UInt64(5, 0);
             vo.vos = {{1001, 500}, {2002, 30}};
         }),
         WireBytes()
             .u16(1)
             .u8(0)
             .u8(2)
             .u16(7)
             .u16(0)
             .u32(4242)
             .u32(3)
             .u32(2)
             .u32(100)
             .u32(201)
             .u64(77, 1)
             .u64(5, 0)
             .u32(1001)
             .u32(500)
             .u32(2002)
             .u32(30)},
        // A bookmark edit: the 16-byte head and one 48-byte entry.
        {P::POS_COLLECT, "PosCollectInfoSend", typeid(game::PosCollectInfoSend),
         make<game::PosCollectSendVo>([](auto& vo) {
             // The position and server group of the entry stay unset, hence three 16-bit zeros
             // between the key and nType, which comes last before the label.
             vo.sAction = 4;
             vo.sCount = 1;
             game::PosCollectInfoVo entry;
             entry.i64Key = game::UInt64(12, 1);
             entry.nType = 2;
             entry.szText = "gate";
             vo.stPos.push_back(entry);
         }),
         WireBytes().u16(4).u16(0).u32(0).u32(0).u16(0).u16(1).u64(12, 1).u16(0).u16(0).u16(0).u16(2).text(
             "gate", 32)},
        // Always the same eight bytes.
        {P::REBEL_ARMY, "RebelArmySend", typeid(game::RebelArmySend), make<game::RebelArmySendVo>(),
         WireBytes().u16(1).u16(0).u16(0).u16(0)},
        // The rest of the start-up batch: the watchtower marches, the
        // equipment and the alliance help.
        {P::MAP_MARCH_OPERATE, "MapMarchOperateSend", typeid(game::MapMarchOperateSend),
         make<game::MapMarchOperateSendVo>([](auto& vo) {
             // The 20 zeros are the five 32-bit values from idUser to nPosY. With vos empty the
             // body ends after the head, at 44 bytes.
             vo.sAction = 10;
             vo.idMarch = game::UInt64(3, 4);
         }),
         WireBytes().u16(10).u8(0).u8(0).u16(0).u16(0).zeros(20).u64(3, 4).u64(0, 0)},
    };
}

// This object exists for its constructor, which runs during static initialisation; nothing refers
// to it by name. It gets the two functions, not finished tables. If this code went into a static
// library, a linker that takes objects only on demand could leave the rows out.
const MessageRows rows("map/country", readers, writers);

}  // namespace
}  // namespace nettest
