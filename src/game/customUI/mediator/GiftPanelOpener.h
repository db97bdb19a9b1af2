#pragma once

#include <cstdint>
#include <functional>

namespace game {

// The gift window for another player belongs to the shop feature, which
// sits beside the features that offer it; the shop sets the hook. Unset,
// nothing opens.
class GiftPanelOpener {
public:
    static inline std::function<void(uint32_t userId)> giftPanel;

    static void open(uint32_t userId) {
        if (giftPanel) giftPanel(userId);
    }
    static void resetForTests() { giftPanel = {}; }
};

}  // namespace game
