/*
 * Makes the choices that depend on the platform code and starts purchases. Each choice looks up
 * the PlatformType row again, so a changed GameConfig::PLATFORM takes effect on the next call. A
 * purchase is checked, built, stored in PlatformManager and then forwarded to the adapter, which
 * reads it back from there.
 */
#include "game/platform/PlatformLogic.h"

#include "engine/core/GameConfig.h"
#include "game/data/CityData.h"
#include "game/net/session/PusherConfig.h"
#include "game/platform/PlatformManager.h"
#include "game/platform/PlatformType.h"
#include "game/platform/sdk/android/PellamAndroidPlatform.h"
#include "game/platform/sdk/channel/ChannelPlatform.h"
#include "game/platform/sdk/win/WinPlatform.h"
#include "runtime/app/Log.h"
#include "runtime/display/DisplayObject.h"

namespace game {

namespace {

using engine::GameConfig;
using Adapter = PlatformType::Adapter;

const PlatformType::Row* currentRow() {
    return PlatformType::find(GameConfig::PLATFORM);
}

}  // namespace

std::shared_ptr<IPlatform> PlatformLogic::getCurPlatform() {
    const PlatformType::Row* row = currentRow();
    if (!row) {
        rt::traceErrorf("no adapter for the platform code \"{}\": the login screen is not shown",
                        GameConfig::PLATFORM);
        return nullptr;
    }
    // This test must come before the switch, whose default would otherwise give these rows a
    // ChannelPlatform. The IOS_QV row uses the Desktop adapter, so it passes and gets a
    // WinPlatform.
    if (PlatformType::isIos(row->adapter)) {
        rt::traceErrorf("the iOS platform code \"{}\" has no adapter: the login screen is not shown",
                        row->code);
        return nullptr;
    }
    switch (row->adapter) {
        case Adapter::Desktop:
            return std::make_shared<WinPlatform>();
        case Adapter::Publisher:
            return std::make_shared<PellamAndroidPlatform>();
        default:
            // The aggregator, quit-confirm and no-exit kinds share one class, which receives the
            // row to tell them apart.
            return std::make_shared<ChannelPlatform>(*row);
    }
}

void PlatformLogic::payment(uint32_t id, uint32_t amount, uint32_t count, uint32_t payType) {
    PlatformManager& manager = PlatformManager::getInstance();
    if (!manager.platform()) {
        rt::traceErrorf(
            "payment of offer {} without a channel adapter; error: platform undefined "
            "*******************************",
            id);
        return;
    }
    if (payType != PaymentVo::QUOTA && payType != PaymentVo::UNQUOTED) {
        rt::trace("pay type error");
        return;
    }
    // Both records are dereferenced below for the callback text, so either one missing stops the
    // purchase.
    if (!CityData::cityDataFull || !CityData::player) {
        rt::traceErrorf("payment of offer {} before the city and player records: refused", id);
        return;
    }
    PaymentVo vo;
    vo.id = id;
    vo.payType = payType;
    // Prices are in hundredths: an amount of 600 stays 600, or becomes 100 under CLIENT_PAYONE.
    // The item name ends in this same number, not in whole currency units.
    vo.unitPriceCents = PusherConfig::CLIENT_PAYONE ? 100 : amount;
    vo.itemName = PRODUCT_NAME + std::to_string(vo.unitPriceCents);
    vo.count = count;
    // Joins platform, city, old server group and offer with hyphens: platform P, city 7, group 3
    // and offer 12 give "P-7-3-12".
    vo.callBackInfo = GameConfig::PLATFORM + "-" + std::to_string(CityData::cityDataFull->cityId) + "-" +
                      std::to_string(CityData::player->oldServerGroup) + "-" + std::to_string(id);
    vo.callBackUrl.clear();
    // Must precede the calls below, because the base adapter's sdkPay reads the purchase from the
    // facade and takes no arguments.
    manager.setPaymentVo(vo);
    if (payType == PaymentVo::QUOTA)
        manager.sdkPay();
    else
        manager.sdkCharge();
}

std::string PlatformLogic::getCurSplash() {
    const PlatformType::Row* row = currentRow();
    // An unknown code and a row with a null splash both fall back to the default image.
    return row && row->splash ? row->splash : DEFAULT_SPLASH;
}

std::string PlatformLogic::getCurLogo() {
    return "logo/kavrel.png";
}

rt::Point PlatformLogic::getLogoPos(const rt::DisplayObject& logo) {
    const PlatformType::Row* row = currentRow();
    const PlatformType::Logo place = row ? row->logo : PlatformType::Logo::Keep;
    // Top keeps the laid-out x and moves y to 0, so (80, 40) becomes (80, 0); Corner ignores the
    // layout and gives (24, 0). Unknown codes keep the layout.
    switch (place) {
        case PlatformType::Logo::Top:
            return rt::Point{logo.x(), 0};
        case PlatformType::Logo::Corner:
            return rt::Point{24, 0};
        default:
            return rt::Point{logo.x(), logo.y()};
    }
}

}  // namespace game
