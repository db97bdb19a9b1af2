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

std::vector<ReaderRow> readers() {
    return {
        {P::SHOP_INFO, "ShopInfoReceive",
         join(header(3),
              WireBytes().u32(1001).zeros(24).u32(1).u32(700027).zeros(8).u16(1).u16(1001).zeros(44))},
    };
}

std::vector<WriterRow> writers() {
    return {
        {P::SHOP_INFO, "ShopInfoSend", typeid(game::ShopInfoSend), make<game::ShopInfoSendVo>([](auto& vo) {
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
             vo.nParam6 = 5;
         }),
         WireBytes().u16(5).u16(0).u32(1002).u32(700027).u32(6).u32(7).u32(2).u32(0).u32(5).u32(0)},
    };
}

const MessageRows rows("buy", readers, writers);

}  // namespace
}  // namespace nettest
