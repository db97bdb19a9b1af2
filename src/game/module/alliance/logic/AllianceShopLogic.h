#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class GoodsVo;

// The rules the two alliance shops share: which goods each lists, how many
// the buy dialog offers, and the checks made before a purchase is sent.
class AllianceShopLogic {
public:
    static constexpr uint32_t LOYALTY_SHOP = 1003;
    static constexpr uint32_t HONOR_SHOP = 1002;
    // From this rank members buy with the alliance's honor; below it they wish.
    static constexpr int32_t HONOR_BUY_RANK = 4;
    static constexpr const char* LOYALTY_ICON = "alliance/loyal.img";
    static constexpr const char* HONOR_ICON = "alliance/honor.img";

    enum class Section { GENERAL, MARKET };
    enum class BuyOutcome { IGNORED, TOO_POOR, SENT };
    // What the currency held must cover before a purchase is sent: the member's loyalty the whole
    // purchase, the alliance's honor one unit (the server settles the rest).
    enum class Cover { WHOLE_PURCHASE, ONE_UNIT };

    // The goods indexes of a loyalty-shop section: unlimited stock, or some stock left.
    static std::vector<std::string> loyaltyGoods(Section section);
    // The honor shop's single goods of one item sub-type.
    static std::vector<std::string> honorGoods(uint32_t subType);

    // The most the player may buy: what the currency pays for (0 at a price of 0), within the stock left.
    static uint32_t buyMaximum(uint32_t held, uint32_t price, uint32_t left);
    // A purchase within a second of the last accepted one is ignored; one the
    // currency does not cover as `cover` says shows `poorText` and sends nothing;
    // any other is sent and locks every "buy" button until the bought items arrive.
    static BuyOutcome buy(const GoodsVo& goods, uint32_t count, uint64_t held, Cover cover,
                          const std::string& poorTitle, const std::string& poorText);

    static uint32_t loyalty();
    static uint32_t honor();
    static int32_t rank();
};

}  // namespace game
