#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/configs/database/vo/ItemCfgVo.h"

namespace game {

// One shop offer, named by its goods index
// shopType&itemType&data1&data2&buyAmount.
class GoodsVo {
public:
    static constexpr uint32_t UNLIMITED = 2000000000;  // `nLeftAmount` of an offer without stock limit
    static constexpr uint32_t FORMULA_RISING = 1;      // the price rises with every purchase

    std::string index = "-1";
    uint32_t nItemType = 0;
    uint32_t nItemData1 = 0;
    uint32_t nItemData2 = 0;
    uint32_t sBuyAmount = 0;
    uint32_t sShopType = 0;
    uint32_t sPayType = 0;
    uint32_t sDiscount = 0;
    uint32_t nBuyBeginTime = 0;
    uint32_t nBuyEndTime = 0;
    uint32_t nLeftAmount = 0;
    uint32_t nParam = 0;
    uint32_t nMaskType = 0;
    uint32_t nMaskID = 0;  // the server mark counting this player's purchases
    uint32_t nFormulaType = 0;
    uint32_t nParam1 = 0;  // formula 1: rise per purchase in ten-thousandths of the base price
    uint32_t nParam2 = 0;
    uint32_t nMaxPrice = 0;

    // The base price as the server sent it.
    uint32_t basePrice() const { return _nPrice; }
    void setPrice(uint32_t base) { _nPrice = base; }
    // The current price: with formula 1 the base price raised by `nParam1`
    // ten-thousandths per purchase, reckoned as the server does (in binary
    // floating point), fraction dropped, at most `nMaxPrice`; else the base price.
    uint32_t nPrice() const;
    // Purchases so far: the low word of the offer's server mark, 0 without one.
    uint32_t buyTime() const;
    // The "item" row of `nItemType`, or null.
    std::shared_ptr<const ItemCfgVo> staticVo() const;

    // The goods index of an offer.
    static std::string makeIndex(uint32_t shopType, uint32_t itemType, uint32_t data1, uint32_t data2,
                                 uint32_t buyAmount);

    // An offer as the shop reply (5029) carries it; its index is made from the fields read.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("nItemType", vo.nItemType).n("nItemData1", vo.nItemData1).n("nItemData2", vo.nItemData2);
        f.s("sBuyAmount", vo.sBuyAmount).s("sShopType", vo.sShopType).s("sPayType", vo.sPayType);
        f.s("sDiscount", vo.sDiscount).n("nPrice", vo._nPrice).n("nBuyBeginTime", vo.nBuyBeginTime);
        f.n("nBuyEndTime", vo.nBuyEndTime).n("nLeftAmount", vo.nLeftAmount).n("nParam", vo.nParam);
        f.n("nMaskType", vo.nMaskType).n("nMaskID", vo.nMaskID).n("nFormulaType", vo.nFormulaType);
        f.n("nParam1", vo.nParam1).n("nParam2", vo.nParam2).n("nMaxPrice", vo.nMaxPrice);
    }

private:
    uint32_t _nPrice = 0;
};

}  // namespace game
