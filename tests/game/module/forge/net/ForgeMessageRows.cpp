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
        // A changed piece: the head, the count and one 44-byte piece.
        {P::EQUIP_INFO, "EquipInfoReceive",
         join(header(3), WireBytes()
                             .u32(0)
                             .u32(0)
                             .u32(0)
                             .u16(0)
                             .u16(1)
                             .u64(9, 1)
                             .u32(110001)
                             .u32(1)
                             .u32(0)
                             .u32(2)
                             .u32(1)
                             .u32(0)
                             .u32(0)
                             .u32(0)
                             .u32(0))},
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
