// The platform facade: the adapter each platform code selects, forwarding,
// purchases built from the offer's price, and the splash and logo by code.

#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "PlatformFixture.h"
#include "game/platform/PlatformLogic.h"
#include "game/platform/PlatformType.h"
#include "game/platform/sdk/android/PellamAndroidPlatform.h"
#include "game/platform/sdk/channel/ChannelPlatform.h"
#include "game/platform/sdk/win/WinPlatform.h"
#include "runtime/app/Log.h"
#include "runtime/display/Quad.h"

namespace {

using game::PaymentVo;
using game::PlatformLogic;
using game::PlatformManager;

// Records the operations the facade forwards.
struct RecordingPlatform : game::Platform {
    // Names in the order called; comparing the whole list also catches an extra or misplaced call.
    std::vector<std::string> calls;
    void sdkPay() override { calls.push_back("sdkPay"); }
    void sdkCharge() override { calls.push_back("sdkCharge"); }
    void sdkExit(bool isShow) override { calls.push_back(isShow ? "sdkExit(true)" : "sdkExit(false)"); }
    void setRoleData() override { calls.push_back("setRoleData"); }
    // Notes the key but not the value, so a test of setData shows that the call arrived, not what
    // it carried.
    void setData(const std::string& key, const rt::Value&) override { calls.push_back("setData " + key); }
};

// Tests reach the facade in two ways: facadeFor() runs the real choice of adapter by platform
// code, while recording() puts an adapter in directly and bypasses that choice.
class PlatformFacadeTest : public platformtest::PlatformFixture {
protected:
    // Starts over with a new manager and an empty call list, which also drops a stored payment.
    // The platform code is set by hand because a purchase's callback text begins with it.
    std::shared_ptr<RecordingPlatform> recording() {
        auto adapter = std::make_shared<RecordingPlatform>();
        PlatformManager::resetForTests(adapter);
        engine::GameConfig::PLATFORM = "qv";
        return adapter;
    }
};

TEST_F(PlatformFacadeTest, ThePlatformCodePicksTheAdapter) {
    enum class Kind { Desktop, Channel, Publisher, None };
    struct Case {
        const char* code;
        Kind kind;
        const char* logLine;  // part of the error line, or ""
    };
    // An iOS code that the table knows gets an error line of its own; an unknown or empty code
    // gets the general one.
    const Case cases[] = {
        {"qv", Kind::Desktop, ""},
        {"pellam", Kind::Publisher, ""},
        {"pellam6", Kind::Publisher, ""},
        {"pellamtest", Kind::Publisher, ""},
        {"a01", Kind::Channel, ""},
        {"a20", Kind::Channel, ""},
        {"dededavoz", Kind::None, "the iOS platform code \"dededavoz\" has no adapter"},
        {"i09", Kind::None, "the iOS platform code \"i09\" has no adapter"},
        {"nochannel", Kind::None, "no adapter for the platform code \"nochannel\""},
        {"", Kind::None, "no adapter for the platform code \"\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The capture comes before facadeFor(), because the error is logged while the adapter is
        // being chosen.
        rt::LogCapture log;
        const auto& adapter = facadeFor(c.code).platform();
        switch (c.kind) {
            case Kind::Desktop:
                EXPECT_TRUE(std::dynamic_pointer_cast<game::WinPlatform>(adapter));
                break;
            case Kind::Channel:
                EXPECT_TRUE(std::dynamic_pointer_cast<game::ChannelPlatform>(adapter));
                break;
            case Kind::Publisher:
                EXPECT_TRUE(std::dynamic_pointer_cast<game::PellamAndroidPlatform>(adapter));
                break;
            case Kind::None:
                EXPECT_EQ(adapter, nullptr);
                break;
        }
        // For a row with an empty logLine the text sought is just "[ERROR] ", so an error line of
        // whatever kind fails that row. For the others the message must follow the marker
        // directly.
        EXPECT_EQ(log.contains(std::string("[ERROR] ") + c.logLine), *c.logLine != '\0');
    }
}

TEST_F(PlatformFacadeTest, TheCodeTableHoldsEveryConstantOnce) {
    const auto& rows = game::PlatformType::rows();
    std::set<std::string> constants;
    int android = 0, ios = 0, publisher = 0;
    for (const auto& row : rows) {
        // insert() reports false in second for a name already in the set. Uniqueness is checked on
        // the constant, not on the code.
        EXPECT_TRUE(constants.insert(row.constant).second) << row.constant;
        const std::string code = row.code;
        EXPECT_FALSE(code.empty());
        for (char ch : code)
            EXPECT_TRUE(std::islower(static_cast<unsigned char>(ch)) || std::isdigit(ch)) << code;
        using A = game::PlatformType::Adapter;
        if (row.adapter == A::Publisher) ++publisher;
        if (game::PlatformType::isIos(row.adapter)) ++ios;
        // Android is whatever remains after desktop, publisher and iOS, so rows with a newly added
        // kind of adapter would be counted here and upset the total.
        if (row.adapter != A::Desktop && row.adapter != A::Publisher &&
            !game::PlatformType::isIos(row.adapter))
            ++android;
    }
    // Adding or removing a code in one of these groups means changing its total here; desktop rows
    // are not counted.
    EXPECT_EQ(android, 20);
    EXPECT_EQ(ios, 10);
    EXPECT_EQ(publisher, 9);
}

TEST_F(PlatformFacadeTest, WithoutAnAdapterEveryOperationDoesNothing) {
    PlatformManager& facade = facadeFor("nochannel");
    // Both routines below set this one flag, so a call of either fails the test.
    bool ready = false;
    facade.sdkInit([&] { ready = true; });
    facade.sdkBackLogin([&](bool) { ready = true; });
    facade.sdkLogin();
    facade.sdkLoginOut();
    facade.sdkPay();
    facade.sdkCharge();
    facade.sdkCenter();
    facade.sdkShowFloatView();
    facade.sdkHideFloatView();
    facade.sdkExit();
    facade.setRoleData();
    facade.setStepRoleData();
    facade.setData("key", 1);
    facade.sdkUpdateInfo();
    facade.sdkInfoResult(rt::Value::array());
    // Gives a delayed answer the chance to arrive before the flag is checked.
    poll();
    EXPECT_FALSE(ready);
    EXPECT_FALSE(facade.inited());
    EXPECT_FALSE(facade.platformStateResume());
    EXPECT_FALSE(engine::JAlert::hasOne());
    EXPECT_TRUE(publisherSdk()->calls().empty());
}

TEST_F(PlatformFacadeTest, TheFacadeForwardsWithTheDefaults) {
    auto adapter = recording();
    PlatformManager& facade = PlatformManager::getInstance();
    // Without an argument the adapter receives true, so asking first is the default.
    facade.sdkExit();
    facade.sdkExit(false);
    facade.setRoleData();
    facade.setData("vip", 3);
    EXPECT_EQ(adapter->calls,
              (std::vector<std::string>{"sdkExit(true)", "sdkExit(false)", "setRoleData", "setData vip"}));
}

TEST_F(PlatformFacadeTest, APurchaseIsBuiltFromTheOffersPriceAndHandedToTheAdapter) {
    signedInPlayer();
    struct Case {
        const char* name;
        uint32_t amount;
        uint32_t payType;
        bool payOne;
        double unitPrice;
        const char* priceText;
        const char* itemName;
        const char* call;
    };
    // The amount is in hundredths of the price unit: 1999 gives 19.99 and 5 gives 0.05, and the
    // text drops trailing zeros, as in "6" and "6.5". With payOne the price is 1 whatever the
    // amount, and the item name follows that price: 元宝100, not 元宝650. Pay type 2 goes to sdkCharge
    // instead of sdkPay.
    const Case cases[] = {
        {"a whole price", 600, 1, false, 6, "6", "元宝600", "sdkPay"},
        {"half a unit", 650, 1, false, 6.5, "6.5", "元宝650", "sdkPay"},
        {"hundredths", 1999, 1, false, 19.99, "19.99", "元宝1999", "sdkPay"},
        {"five hundredths", 5, 1, false, 0.05, "0.05", "元宝5", "sdkPay"},
        {"a unit price of 1", 650, 1, true, 1, "1", "元宝100", "sdkPay"},
        {"an open-amount top-up", 3000, 2, false, 30, "30", "元宝3000", "sdkCharge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto adapter = recording();
        // A global, so it is set in each round; otherwise the one row with payOne would spill into
        // the row after it.
        game::PusherConfig::CLIENT_PAYONE = c.payOne;
        PlatformLogic::payment(7, c.amount, 1, c.payType);
        const auto& vo = PlatformManager::getInstance().paymentVo();
        ASSERT_TRUE(vo);
        EXPECT_EQ(vo->id, 7u);
        EXPECT_EQ(vo->payType, c.payType);
        // An exact comparison of doubles, so the way the price is computed matters: 1999 / 100.0
        // gives the double nearest to 19.99, while 1999 * 0.01 need not.
        EXPECT_EQ(vo->unitPrice(), c.unitPrice);
        EXPECT_EQ(vo->unitPriceText(), c.priceText);
        EXPECT_EQ(vo->itemName, c.itemName);
        EXPECT_EQ(vo->count, 1u);
        // Platform code, city, home server group and offer id, joined by hyphens.
        EXPECT_EQ(vo->callBackInfo, "qv-1024-3-7");
        EXPECT_EQ(vo->callBackUrl, "");
        EXPECT_EQ(adapter->calls, std::vector<std::string>{c.call});
    }
}

TEST_F(PlatformFacadeTest, APurchaseThatCannotBeMadeStoresNothing) {
    auto adapter = recording();
    signedInPlayer();
    // A valid purchase first, so that the refusals below have a stored payment they must leave
    // untouched.
    PlatformLogic::payment(7, 600);
    ASSERT_TRUE(PlatformManager::getInstance().paymentVo());
    adapter->calls.clear();
    {
        rt::LogCapture log;
        // Pay type 3 is neither the 1 nor the 2 that the facade has an operation for.
        PlatformLogic::payment(8, 900, 1, 3);
        EXPECT_TRUE(log.contains("pay type error"));
    }
    EXPECT_EQ(PlatformManager::getInstance().paymentVo()->id, 7u) << "the earlier purchase stays";
    {
        // The player record stays, which shows that one missing record is enough for a refusal.
        game::CityData::cityDataFull.reset();
        rt::LogCapture log;
        PlatformLogic::payment(8, 900);
        EXPECT_TRUE(log.contains("[ERROR] payment of offer 8 before the city and player records: refused"));
    }
    EXPECT_EQ(PlatformManager::getInstance().paymentVo()->id, 7u);
    EXPECT_TRUE(adapter->calls.empty());

    // This reset drops the adapter and the stored payment together. The city record is still
    // missing from the step above, yet the absent adapter is reported.
    PlatformManager::resetForTests();
    rt::LogCapture log;
    PlatformLogic::payment(8, 900);
    EXPECT_TRUE(log.contains("error: platform undefined *******************************"));
    EXPECT_FALSE(PlatformManager::getInstance().paymentVo());
}

TEST_F(PlatformFacadeTest, SplashLogoAndTheLogosPlaceFollowTheCode) {
    struct Case {
        const char* code;
        const char* splash;
        double x, y;
    };
    // The logo as laid out stands at (300, 40).
    const Case cases[] = {
        {"qv", "assets/QvLogo.png", 300, 0},      {"pellam", "assets/QvLogo.png", 300, 40},
        {"pellam6", "assets/QvLogo.png", 300, 0}, {"pellamtest", "assets/QvLogo.png", 24, 0},
        {"a01", "splash/a01.png", 300, 40},       {"a10", "splash/a10.png", 300, 40},
        {"a02", "assets/QvLogo.png", 300, 40},    {"dededavoz", "assets/QvLogo.png", 300, 0},
        {"i09", "assets/QvLogo.png", 24, 0},      {"unknown", "assets/QvLogo.png", 300, 40},
    };
    // The rows share this one logo and later ones still expect 300 and 40 from it, so getLogoPos()
    // must return the place without moving the logo.
    rt::Quad logo(100, 50, 0xffffff);
    logo.setX(300);
    logo.setY(40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Setting the code is enough, as no adapter takes part. Codes without one, such as "i09",
        // still get a splash and a place, and "unknown" gets the shared splash and the logo as
        // laid out.
        engine::GameConfig::PLATFORM = c.code;
        EXPECT_EQ(PlatformLogic::getCurSplash(), c.splash);
        EXPECT_EQ(PlatformLogic::getCurLogo(), "logo/kavrel.png");
        const rt::Point at = PlatformLogic::getLogoPos(logo);
        EXPECT_EQ(at.x, c.x);
        EXPECT_EQ(at.y, c.y);
    }
}

}  // namespace
