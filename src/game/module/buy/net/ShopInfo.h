#pragma once

#include <cstdint>
#include <vector>

#include "game/data/vo/GoodsVo.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/shop/ShopRequest.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// Reply record of 5029: the head and the goods of one frame.
class ShopInfoReceiveVo : public ReceiveVo {
public:
    ShopInfoReceiveVo() : ReceiveVo(Protocol::SHOP_INFO) {}

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t nShopType = 0;
    uint32_t nParam1 = 0;
    uint32_t nParam2 = 0;
    uint32_t nParam3 = 0;
    uint32_t nParam4 = 0;
    uint32_t nParam5 = 0;
    uint32_t nParam6 = 0;
    uint32_t nArrNum = 0;
    std::vector<GoodsVo> vos;

    // The body behind the action and result header; `nArrNum` is the number of goods.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("nShopType", vo.nShopType).n("nParam1", vo.nParam1).n("nParam2", vo.nParam2);
        f.n("nParam3", vo.nParam3).n("nParam4", vo.nParam4).n("nParam5", vo.nParam5).n("nParam6", vo.nParam6);
        f.list32("vos", vo.vos);
    }
};

// Reply reader of 5029 (`SHOP_INFO`). Every reply ends the "use_quick"
// cool-down, and a purchase's reply the "buy" one; a result other than 0 is then shown in the error dialog
// and nothing else is read. Otherwise the head and the goods, each named by its goods index. The goods
// stream: begin (2) empties the shop `nShopType`, data (3) files the goods in their own shops, end (4) tells
// the shop views; a purchase (5) takes its follow-up (the stock left of loyalty goods; after an honour
// purchase the loyalty shop and the goods' wish list are asked for again) and tells the shop views with the
// reply. The job views hear of every accepted reply.
class ShopInfoReceive : public HeaderReceive {
public:
    static ShopInfoReceiveVo decodeShop(uint16_t action, uint16_t result, WireReader& in);

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;

private:
    static void purchaseFollowUp(const ShopInfoReceiveVo& vo);
};

}  // namespace game
