// The buy feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <typeinfo>
#include <vector>

#include "game/module/buy/net/ShopInfo.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

// Pairs the bytes of a reply with the value that reading them must give. After the seven numbers
// of the head comes a u32 count, here 1, and then that many goods. Four fields of the goods are 16
// bits wide (9, 1001, 10 and 11); the others are 32, so a field read at the wrong width shifts
// every later number.
std::vector<ReaderRow> readers() {
    return {
        // One offer, every field of the head and of the goods told apart.
        {P::SHOP_INFO,
         "ShopInfoReceive",
         join(header(3), WireBytes()
                             .u32(1001)
                             .u32(1)
                             .u32(2)
                             .u32(3)
                             .u32(4)
                             .u32(5)
                             .u32(6)
                             .u32(1)
                             .u32(700027)
                             .u32(7)
                             .u32(8)
                             .u16(9)
                             .u16(1001)
                             .u16(10)
                             .u16(11)
                             .u32(12)
                             .u32(13)
                             .u32(14)
                             .u32(15)
                             .u32(16)
                             .u32(17)
                             .u32(18)
                             .u32(19)
                             .u32(20)
                             .u32(21)
                             .u32(22)),
         {},
         [] {
             game::ShopInfoReceiveVo vo;
             vo.nShopType = 1001;
             vo.nParam1 = 1;
             vo.nParam2 = 2;
             vo.nParam3 = 3;
             vo.nParam4 = 4;
             vo.nParam5 = 5;
             vo.nParam6 = 6;
             // The reference points into `vos`, so a second offer may only be added once this one
             // is filled. One entry matches the count of 1 in the bytes.
             game::GoodsVo& goods = vo.vos.emplace_back();
             goods.nItemType = 700027;
             goods.nItemData1 = 7;
             goods.nItemData2 = 8;
             goods.sBuyAmount = 9;
             goods.sShopType = 1001;
             goods.sPayType = 10;
             goods.sDiscount = 11;
             goods.setPrice(12);
             goods.nBuyBeginTime = 13;
             goods.nBuyEndTime = 14;
             goods.nLeftAmount = 15;
             goods.nParam = 16;
             goods.nMaskType = 17;
             goods.nMaskID = 18;
             goods.nFormulaType = 19;
             goods.nParam1 = 20;
             goods.nParam2 = 21;
             goods.nMaxPrice = 22;
             // The 3 must be the same action that `header` puts before the bytes above.
             return replyOf(3, 0, vo);
         }},
    };
}

// Gives filled values and the exact bytes each must be written as. Both rows come to 36 bytes: two
// u16, the shop type and seven u32.
std::vector<WriterRow> writers() {
    return {
        {P::SHOP_INFO, "ShopInfoSend", typeid(game::ShopInfoSend), make<game::ShopInfoSendVo>([](auto& vo) {
             // The parameters stay unset, so the 28 zero bytes are the seven u32 that the purchase
             // below spells out.
             vo.sAction = 1;
             vo.nShopType = 1002;
         }),
         WireBytes().u16(1).u16(0).u32(1002).zeros(28)},
        // A purchase of 2 packs of 5: item, data 1 and 2, packs, use flag, pack size.
        {P::SHOP_INFO, "ShopInfoSend", typeid(game::ShopInfoSend), make<game::ShopInfoSendVo>([](auto& vo) {
             vo.sAction = 5;
             vo.nShopType = 1002;
             vo.nParam1 = 700027;
             vo.nParam2 = 6;
             vo.nParam3 = 7;
             vo.nParam4 = 2;
             // `nParam5`, the use flag, is skipped on purpose: its default gives the `u32(0)`
             // between the 2 packs and the pack size 5.
             vo.nParam6 = 5;
         }),
         WireBytes().u16(5).u16(0).u32(1002).u32(700027).u32(6).u32(7).u32(2).u32(0).u32(5).u32(0)},
    };
}

// Takes the two functions themselves, not their results. Nothing else here refers to them, so
// without this object the rows would reach no test.
const MessageRows rows("buy", readers, writers);

}  // namespace
}  // namespace nettest
