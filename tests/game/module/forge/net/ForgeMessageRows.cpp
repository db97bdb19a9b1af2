// The forge feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <typeinfo>
#include <vector>

#include "game/module/forge/net/EquipInfo.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

std::vector<ReaderRow> readers() {
    return {
        // A changed piece: the head, the count and one 44-byte piece, its fields told apart.
        {P::EQUIP_INFO,
         "EquipInfoReceive",
         join(header(3), WireBytes()
                             .u32(4)
                             .u32(5)
                             .u32(6)
                             .u16(0)
                             .u16(1)
                             .u64(9, 1)
                             .u32(110001)
                             .u32(7)
                             .u32(8)
                             .u32(2)
                             .u32(1)
                             .u32(240001)
                             .u32(240002)
                             .u32(240003)
                             .u32(240004)),
         {},
         [] {
             game::EquipInfoReceiveVo vo;
             vo.nUserID = 4;
             vo.nItemType = 5;
             vo.nParam = 6;
             vo.sCount = 1;
             game::EquipInfoVo& piece = vo.pieces.emplace_back();
             piece.i64ID = game::UInt64(9, 1);
             piece.idEquipType = 110001;
             piece.nAmount = 7;
             piece.nEndTime = 8;
             piece.nStar = 2;
             piece.nState = 1;
             piece.nGemType = {240001, 240002, 240003, 240004};
             return replyOf(3, 0, vo);
         }},
        // The answer to a wear: the head alone.
        {P::EQUIP_INFO, "EquipInfoReceive", join(header(5), WireBytes().zeros(12).u16(0).u16(1))},
    };
}

std::vector<WriterRow> writers() {
    const game::UInt64 piece(9, 1);
    return {
        // The list: the head alone.
        {P::EQUIP_INFO, "EquipInfoSend", typeid(game::EquipInfoSend),
         make<game::EquipSendVo>([](auto& vo) { vo.sAction = 1; }),
         WireBytes().u16(1).u16(0).zeros(12).u16(0).u16(0)},
        // A gem set into slot 2 of one piece: its id, then nine zero words;
        // the result word is 0 whatever the record holds.
        {P::EQUIP_INFO, "EquipInfoSend", typeid(game::EquipInfoSend), make<game::EquipSendVo>([=](auto& vo) {
             vo.sAction = 11;
             vo.sResult = 7;
             vo.nItemType = 240001;
             vo.nParam = 2;
             vo.pieces = {piece};
         }),
         WireBytes().u16(11).u16(0).u32(0).u32(240001).u32(2).u16(0).u16(1).u64(9, 1).zeros(36)},
        {P::EQUIP_INFO, "EquipInfoSend", typeid(game::EquipInfoSend), make<game::EquipSendVo>([](auto& vo) {
             vo.sAction = 1;
             vo.nParam = 9;
         }),
         WireBytes().u16(1).u16(0).u32(0).u32(0).u32(9).u16(0).u16(0)},
    };
}

const MessageRows rows("forge", readers, writers);

}  // namespace
}  // namespace nettest
