#pragma once

#include <cstdint>
#include <string>

namespace game {

// A purchase as the adapter hands it to its SDK. The price is held in
// hundredths of the currency unit, as the offers give it, so that its texts
// come from whole numbers.
struct PaymentVo {
    // A purchase of a fixed amount (`sdkPay`), and an open-amount top-up (`sdkCharge`).
    static constexpr uint32_t QUOTA = 1;
    static constexpr uint32_t UNQUOTED = 2;

    // The pay offer (recharge tier or gift pack).
    uint32_t id = 0;
    uint32_t payType = QUOTA;
    // The price in hundredths of the currency unit.
    uint32_t unitPriceCents = 0;
    // The product name given to the SDK.
    std::string itemName;
    uint32_t count = 1;
    // The purchase's extra information for the SDK: platform, city, home server group and offer.
    std::string callBackInfo;
    std::string callBackUrl;

    // The price in whole currency units (600 hundredths give 6, 650 give 6.5).
    double unitPrice() const { return unitPriceCents / 100.0; }
    // The same in its shortest decimal text: "6", "6.5", "0.05".
    std::string unitPriceText() const;
};

}  // namespace game
