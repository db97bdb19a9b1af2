/*
 * Declares the static senders that query, open, delete or clear alliance gifts; a query asks for
 * 50 by default.
 */
#pragma once

#include <cstdint>

namespace game {

// The alliance gift requests (5103).
class AllianceGiftNetLogic {
public:
    static constexpr int32_t GIFTS_WANTED = 50;

    static void queryAllianceGift(int32_t len = GIFTS_WANTED);
    static void openAllianceGift(int32_t giftId);
    static void delAllianceGift(int32_t giftId);
    static void clearAllianceGift();
};

}  // namespace game
