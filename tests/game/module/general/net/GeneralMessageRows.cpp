// The general feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <typeinfo>
#include <vector>

#include "game/module/general/net/GeneralsInfo.h"
#include "game/module/general/net/GeneralsList.h"
#include "game/module/general/net/Tavern.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

// Each row states one reply twice: as bytes laid out by hand and as a filled Vo that FieldsWrite
// turns into bytes. Both sides must give the same values in the same order, so a changed layout
// has to be edited in both.
std::vector<ReaderRow> readers() {
    // These bytes and the captorVo() used in the captor row below stand for the same record, one
    // for each side of that row.
    const Bytes captor = captorRecord();
    return {
        // The recruit screen with one drawn item, its values told apart.
        {P::TAVERN,
         "TavernReceive",
         join(header(8), WireBytes()
                             .u32(700052)
                             .u32(3)
                             .u32(4)
                             .u32(1)
                             .u32(0)
                             .u32(100)
                             .u32(900)
                             .u32(30005)
                             .u32(10)
                             .u16(102)
                             .u16(1)
                             .u32(10001)
                             .u32(5)
                             .u32(6)
                             .u32(2)),
         {},
         [] {
             // Two numbers of the hand-laid body have no assignment here: the 0 after the pushed
             // item is a field left at its default, and the 1 in front of the drawn item is the
             // length of items.
             game::TavernReceiveVo tavern;
             tavern.pushItem = {700052, 3, 4, 1};
             tavern.nRecruitPrice = 100;
             tavern.nMultiRecruitPrice = 900;
             tavern.nData1 = 30005;
             tavern.nData2 = 10;
             tavern.sData1 = 102;
             tavern.items = {{10001, 5, 6, 2}};
             return join(header(8), game::FieldsWrite::bytesOf(tavern));
         }},
        // A captured general's detail with its captor, its values told apart.
        {P::GENERALS_INFO,
         "GeneralsInfoReceive",
         join(join(header(1), WireBytes()
                                  .u32(10001)
                                  .u64(5, 2)
                                  .u64(0, 0)
                                  .u16(3)
                                  .u16(4)
                                  .u32(5)
                                  .u32(9)
                                  .u16(2)
                                  .u16(1)
                                  .u32(11)
                                  .u64(7, 0)),
              captor),
         {},
         [] {
             // sCount is set by hand to match the single entry of stCatchedInfo. On the wire the
             // count comes before nData1 and i64Data1, while the captor's bytes come last. idOnwer
             // stays unset and gives the second, zero 64-bit number.
             game::GeneralsInfoReceiveVo general;
             general.idWarrior = 10001;
             general.i64WarriorID = game::UInt64(5, 2);
             general.sLev = 3;
             general.sState = 4;
             general.nCurLevExp = 5;
             general.nNextLevExp = 9;
             general.sStar = 2;
             general.sCount = 1;
             general.nData1 = 11;
             general.i64Data1 = game::UInt64(7, 0);
             general.stCatchedInfo = {captorVo()};
             return join(header(1), game::FieldsWrite::bytesOf(general));
         }},
        // The last frame of the roster with one 20-byte general, its values told apart.
        {P::GENERALS_LIST,
         "GeneralsListReceive",
         join(header(1, 3),
              WireBytes().u32(0).u16(0).u16(1).u16(1).u16(3).u16(2).u16(0).u32(10001).u64(5, 2)),
         {},
         [] {
             game::GeneralsListReceiveVo roster;
             // The entry fills 20 bytes: four 16-bit numbers, the 32-bit type 10001 and the 64-bit
             // id. The 16-bit 1 just before it in the hand-laid body is the list's length, not the
             // star.
             roster.stList = {{1, 3, 2, 0, 10001, game::UInt64(5, 2)}};
             return join(header(1, 3), game::FieldsWrite::bytesOf(roster));
         }},
    };
}

// Each row pairs a filled Vo with the body expected from it. Fields that a lambda leaves alone
// still take their place in the body, as zeros.
std::vector<WriterRow> writers() {
    return {
        {P::TAVERN, "TavernSend", typeid(game::TavernSend),
         make<game::TavernSendVo>([](auto& vo) { vo.sAction = 7; }), WireBytes().u16(7).u16(0).zeros(16)},
        // Experience for a general from 3 of a bag item.
        {P::GENERALS_INFO, "GeneralsInfoSend", typeid(game::GeneralsInfoSend),
         make<game::GeneralsInfoSendVo>([](auto& vo) {
             // The order of assignment has no effect on the bytes: nData1 is written before
             // i64Data1, so the 3 stands in front of the 31. The whole body is 52 bytes long.
             vo.sAction = 7;
             vo.i64WarriorID = game::UInt64(5, 2);
             vo.i64Data1 = game::UInt64(31, 0);
             vo.nData1 = 3;
         }),
         WireBytes().u16(7).u16(0).u32(0).u64(5, 2).u64(0, 0).zeros(16).u32(3).u64(31, 0)},
        // The detail of a general of the own city.
        {P::GENERALS_INFO, "GeneralsInfoSend", typeid(game::GeneralsInfoSend),
         make<game::GeneralsInfoSendVo>([](auto& vo) {
             // The owner's id goes out behind the general's id although it is assigned first, so
             // 77 fills the second 64-bit place.
             vo.sAction = 1;
             vo.idOnwer = game::UInt64(77, 0);
             vo.i64WarriorID = game::UInt64(5, 2);
         }),
         WireBytes().u16(1).u16(0).u32(0).u64(5, 2).u64(77, 0).zeros(16).u32(0).u64(0, 0)},
        {P::GENERALS_LIST, "GeneralsListSend", typeid(game::GeneralsListSend),
         make<game::GeneralsListSendVo>([](auto& vo) { vo.sAction = 1; }),
         WireBytes().u16(1).u16(0).u32(0).u16(0).u16(0)},
    };
}

// Built during static initialisation, before main runs. It is given the two functions rather than
// finished tables, and nothing else here refers to it, so its constructor is what makes the rows
// known.
const MessageRows rows("general", readers, writers);

}  // namespace
}  // namespace nettest
