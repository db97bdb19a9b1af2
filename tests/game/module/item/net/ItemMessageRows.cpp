// The item feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <typeinfo>
#include <vector>

#include "game/data/vo/ItemVo.h"
#include "game/module/item/net/ItemInfo.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

// Pairs the raw bytes of a reply with a function that builds the same message from named fields. A
// field read at the wrong offset would make the two differ.
std::vector<ReaderRow> readers() {
    return {
        // One bag record behind the 40-byte head.
        {P::ITEM_INFO,
         "ItemInfoReceive",
         join(header(2), WireBytes()
                             .u32(0)
                             .u64(0, 0)
                             .zeros(5 * 4)
                             .u16(0)
                             .u16(1)
                             .u64(31, 0)
                             .u32(210001)
                             .u32(4)
                             .u32(0)
                             .u32(60)
                             .u32(0)),
         {},
         [] {
             // Fields not set here keep their defaults and must match the zeros in the raw bytes:
             // user, item id and the five head numbers, then the record's third and fifth numbers.
             game::ItemInfoReceiveVo vo;
             game::ItemVo& item = vo.vos.emplace_back();
             item.id = game::UInt64(31, 0);
             item.itemType = 210001;
             item.amount = 4;
             item.nData1 = 60;
             // The header is joined on separately because bytesOf gives just the fields behind it.
             return join(header(2), game::FieldsWrite::bytesOf(vo));
         }},
    };
}

std::vector<WriterRow> writers() {
    return {
        // A use of 3 of a bag item: the 40-byte head and one 28-byte record of the amount used.
        {P::ITEM_INFO, "ItemInfoSend", typeid(game::ItemInfoSend), make<game::ItemInfoSendVo>([](auto& vo) {
             vo.sAction = 7;
             // Both halves of the id are non-zero, so swapping or dropping one would change the
             // bytes.
             vo.i64ItemID = game::UInt64(9, 1);
             vo.nItemType = 210001;
             vo.nCount = 3;
             vo.nConfigCount = 1;
             game::ItemVo item;
             item.id = game::UInt64(9, 1);
             item.itemType = 210001;
             item.amount = 3;
             item.nData1 = 60;
             item.nData2 = 2;
             // The record count has no field to set: the u16 of 1 ahead of the record follows from
             // the size of vos.
             vo.vos.push_back(item);
         }),
         WireBytes()
             .u16(7)
             .u16(0)
             .u32(0)
             .u64(9, 1)
             .u32(210001)
             .u32(3)
             .u32(0)
             .u32(0)
             .u32(1)
             .u16(0)
             .u16(1)
             .u64(9, 1)
             .u32(210001)
             .u32(3)
             .u32(0)
             .u32(60)
             .u32(2)},
        // A gift to another player: the head alone.
        {P::ITEM_INFO, "ItemInfoSend", typeid(game::ItemInfoSend), make<game::ItemInfoSendVo>([](auto& vo) {
             // With vos left empty the count is 0 and the message ends there: 2 + 2 + 4 + 8 + 5 *
             // 4 + 2 + 2 = 40 bytes.
             vo.sAction = 17;
             vo.nUserID = 4242;
             vo.nItemType = 300002;
             vo.nCount = 1;
             vo.nParam1 = 5;
             vo.nParam2 = 6;
             vo.nConfigCount = 10;
         }),
         WireBytes().u16(17).u16(0).u32(4242).u64(0, 0).u32(300002).u32(1).u32(5).u32(6).u32(10).u16(0).u16(
             0)},
    };
}

// Constructing this object at program start is what registers the rows; nothing else in the file
// refers to it.
const MessageRows rows("item", readers, writers);

}  // namespace
}  // namespace nettest
