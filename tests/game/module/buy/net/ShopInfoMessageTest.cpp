// The shop reply 5029: the quick-use lock it releases, whatever the reply,
// and the stock a loyalty purchase leaves in the offer of the bundle bought.

#include <gtest/gtest.h>

#include <string>

#include "game/data/datas/ShopInfoData.h"
#include "game/data/type/CdFlag.h"
#include "game/data/vo/GoodsVo.h"
#include "game/module/buy/net/ShopInfo.h"
#include "game/module/support/FeatureReplyFixture.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "runtime/app/Log.h"

namespace {

using featuretest::Bytes;
using A = game::ShopInfoActionType;

class ShopInfoMessageTest : public featuretest::FeatureReplyFixture {
protected:
    // The path `errorCode/protocol5029/result3` supplies the text for result 3 of this reply,
    // which the refused case below expects to see.
    std::string languageXml() const override {
        return R"(<language>
  <alert><title><warning>Warning</warning></title></alert>
  <errorCode><protocol5029><result3>Sold out</result3></protocol5029></errorCode>
</language>)";
    }
};

// The refusal is a bare header and still counts as complete, while an accepted purchase needs a
// body: without one the frame is dropped. The lock must be gone in both cases.
TEST_F(ShopInfoMessageTest, EveryReplyReleasesTheQuickUseLockEvenOneCutShort) {
    struct Case {
        std::string what;
        Bytes body;
        std::string error;
        bool dropped;
    };
    const Case cases[] = {
        {"refused", header(A::ReqBuyItem, 3), "Sold out", false},
        {"an accepted purchase cut short", header(A::ReqBuyItem, 0), "", true},
    };
    for (const Case& c : cases) {
        // Made anew in each round, so a dropped frame is looked for in that round's own log.
        rt::LogCapture log;
        // The reply before has released the lock, so it is set again; otherwise the check below
        // would pass without testing anything.
        engine::ButtonCoolDownManager::getInstatnce().coolDown(game::CdFlag::USE_QUICK);
        receive(game::Protocol::SHOP_INFO, c.body);
        EXPECT_FALSE(locked(game::CdFlag::USE_QUICK)) << c.what;
        EXPECT_EQ(errorShown(), c.error) << c.what;
        EXPECT_EQ(log.contains("[ERROR] frame 5029 dropped"), c.dropped) << c.what;
    }
}

TEST_F(ShopInfoMessageTest, ALoyaltyPurchaseTakesTheStockLeftIntoTheBundleBought) {
    auto& shops = game::ShopInfoData::getInstance();
    for (uint32_t bundle : {1u, 5u}) {
        game::GoodsVo vo;
        vo.sShopType = 1003;
        vo.nItemType = 700028;
        vo.sBuyAmount = bundle;
        vo.nLeftAmount = 9;
        // The bundle size is part of the index, which keeps the offers of 1 and 5 apart although
        // all else in them is equal.
        vo.index = game::GoodsVo::makeIndex(1003, 700028, 0, 0, bundle);
        shops.addGoodsVo(vo);
    }
    // Shop type, item, data 1 and 2, the stock left, use at once, the bundle size; no goods.
    game::ShopInfoReceiveVo reply;
    reply.nShopType = 1003;
    reply.nParam1 = 700028;
    // Both offers start with 9 in stock; the 4 must reach the one whose bundle size is `nParam6`,
    // 5.
    reply.nParam4 = 4;
    reply.nParam6 = 5;
    receive(game::Protocol::SHOP_INFO, join(header(A::ReqBuyItem), game::FieldsWrite::bytesOf(reply)));
    EXPECT_EQ(shops.getGoodsVoByData(1003, 700028, 0, 0, 5)->nLeftAmount, 4u);
    EXPECT_EQ(shops.getGoodsVoByData(1003, 700028, 0, 0, 1)->nLeftAmount, 9u)
        << "the single offer keeps its stock";
    // The shop data is shared by the whole process, so the two offers would otherwise outlive this
    // test.
    shops.dispose();
}

}  // namespace
