#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/geom/Point.h"

namespace rt {
class DisplayObject;
}

namespace game {

class IPlatform;

// What depends on the build's platform code (GameConfig::PLATFORM, rows of
// PlatformType): the adapter, the splash, the logo and its place; and the
// start of a purchase.
class PlatformLogic {
public:
    static constexpr const char* DEFAULT_SPLASH = "assets/QvLogo.png";
    static constexpr const char* PRODUCT_NAME = "元宝";

    // A new adapter for the platform code, or null (iOS codes, unknown codes;
    // said in the log).
    static std::shared_ptr<IPlatform> getCurPlatform();

    // Starts a purchase of offer `id` at `amount` hundredths of the currency
    // unit: builds the PaymentVo, keeps it as the facade's `paymentVo` and
    // hands it to the adapter (pay type 1 `sdkPay`, 2 `sdkCharge`). Under the
    // server switch CLIENT_PAYONE the price is 1 whatever the amount. Refused
    // with a log line, storing nothing: no adapter, another pay type, or no
    // city and player record yet.
    static void payment(uint32_t id, uint32_t amount, uint32_t count = 1, uint32_t payType = 1);

    static std::string getCurSplash();
    static std::string getCurLogo();
    // Where the loading scene puts the logo, given the logo as laid out.
    static rt::Point getLogoPos(const rt::DisplayObject& logo);
};

}  // namespace game
