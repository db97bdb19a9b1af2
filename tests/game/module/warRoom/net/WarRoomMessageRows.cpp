// The warRoom feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/data/vo/march/WarMassVo.h"
#include "game/module/warRoom/net/WarMass.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

// Each of the four strings is used twice, once for the wire bytes and once for the expected value,
// so the two sides can't drift apart. On the wire a tag fills 8 bytes and a name 32, far more than
// the text needs.
const std::string ATTACKER_TAG = "A", DEFENDER_TAG = "D", ATTACKER = "Atk", DEFENDER = "Def";

// The row pairs a hand-laid frame with a function that builds the same message as a value. The
// widths add up as 2+1+1+4*4+8 = 28 for the head and 5*8+4*2+7*4+2*8+2*32 = 156 for the rally, so
// a field added on one side has to be added on the other at the same place.
std::vector<ReaderRow> readers() {
    return {
        // A list frame of one attack rally: 28 bytes and a 156-byte rally.
        {P::WAR_MASS,
         "WarMassReceive",
         join(WireBytes().u16(8).u8(0).u8(1).u32(2).u32(3).u32(1).u32(4).u64(5, 0), WireBytes()
                                                                                        .u64(77, 0)
                                                                                        .u64(11, 0)
                                                                                        .u64(12, 0)
                                                                                        .u64(13, 0)
                                                                                        .u64(14, 1)
                                                                                        .u16(100)
                                                                                        .u16(101)
                                                                                        .u16(200)
                                                                                        .u16(201)
                                                                                        .u32(1000)
                                                                                        .u32(400)
                                                                                        .u32(20)
                                                                                        .u32(30)
                                                                                        .u32(1)
                                                                                        .u32(5)
                                                                                        .u32(6)
                                                                                        .text(ATTACKER_TAG, 8)
                                                                                        .text(DEFENDER_TAG, 8)
                                                                                        .text(ATTACKER, 32)
                                                                                        .text(DEFENDER, 32)),
         {},
         [] {
             game::WarMassReceiveVo list;
             list.sAction = 8;
             // This is the second of the two single bytes in the head and matches the one rally
             // that follows. The byte before it is 0 on the wire and isn't set here.
             list.cNum = 1;
             list.nAtkRallyCount = 2;
             list.nDefRallyCount = 3;
             list.nParam1 = 1;
             list.nParam2 = 4;
             list.idRally = game::UInt64(5, 0);
             auto rally = std::make_shared<game::WarMassVo>();
             rally->idRally = game::UInt64(77, 0);
             rally->idAtker = game::UInt64(11, 0);
             rally->idDefer = game::UInt64(12, 0);
             rally->idAtkerAlliance = game::UInt64(13, 0);
             // The only id whose second half isn't zero, so a reader that drops or swaps the
             // halves gives a different value here.
             rally->idDeferAlliance = game::UInt64(14, 1);
             rally->sAtkerPosX = 100;
             rally->sAtkerPosY = 101;
             rally->sDeferPosX = 200;
             rally->sDeferPosY = 201;
             rally->nCanRallyArmyNum = 1000;
             rally->nHadRallyArmyNum = 400;
             rally->nStartTime = 20;
             rally->nEndTime = 30;
             rally->nState = 1;
             rally->nSlotCount = 5;
             rally->nServerGroup = 6;
             rally->szAtkerAllianceInitasc = ATTACKER_TAG;
             rally->szDeferAllianceInitasc = DEFENDER_TAG;
             rally->szAtkerName = ATTACKER;
             rally->szDeferName = DEFENDER;
             list.stRallyDetail.push_back(rally);
             // The expected value is handed over as bytes, which covers the nested rally without a
             // comparison written field by field.
             return game::FieldsWrite::bytesOf(list);
         }},
    };
}

std::vector<WriterRow> writers() {
    return {
        // One rally read again: zeros but the action and the rally id; the rallies held are not sent.
        {P::WAR_MASS, "WarMassSend", typeid(game::WarMassSend), make<game::WarMassSendVo>([](auto& vo) {
             vo.sAction = 10;
             vo.idRally = game::UInt64(77, 0);
             // The expected bytes end after the rally id, at 2+1+1+16+8 = 28, so this entry must
             // leave no trace in the frame.
             vo.stRallyDetail.push_back(std::make_shared<game::WarMassVo>());
         }),
         WireBytes().u16(10).u8(0).u8(0).zeros(16).u64(77, 0)},
    };
}

// Nothing else here uses this object, so its construction at program start is its whole effect. It
// stands after the strings because objects of one source file are built in the order they are
// written.
const MessageRows rows("warRoom", readers, writers);

}  // namespace
}  // namespace nettest
