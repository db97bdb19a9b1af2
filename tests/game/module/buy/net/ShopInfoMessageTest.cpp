// The shop reply 5029: the quick-use lock it releases, whatever the reply.

#include <gtest/gtest.h>

#include <string>

#include "game/data/type/CdFlag.h"
#include "game/module/buy/net/ShopInfo.h"
#include "game/module/support/FeatureReplyFixture.h"
#include "game/net/core/Protocol.h"
#include "runtime/app/Log.h"

namespace {

using featuretest::Bytes;
using A = game::ShopInfoActionType;

class ShopInfoMessageTest : public featuretest::FeatureReplyFixture {
protected:
    std::string languageXml() const override {
        return R"(<language>
  <alert><title><warning>Warning</warning></title></alert>
  <errorCode><protocol5029><result3>Sold out</result3></protocol5029></errorCode>
</language>)";
    }
};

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
        rt::LogCapture log;
        engine::ButtonCoolDownManager::getInstatnce().coolDown(game::CdFlag::USE_QUICK);
        receive(game::Protocol::SHOP_INFO, c.body);
        EXPECT_FALSE(locked(game::CdFlag::USE_QUICK)) << c.what;
        EXPECT_EQ(errorShown(), c.error) << c.what;
        EXPECT_EQ(log.contains("[ERROR] frame 5029 dropped"), c.dropped) << c.what;
    }
}

}  // namespace
