#pragma once

#include <cstdint>

namespace game {

// The shop of an offer (the first part of a goods index).
class ShopType {
public:
    static constexpr uint32_t SHOP_ENUM_VAS = 1001;
    static constexpr uint32_t SHOP_ENUM_HONOR = 1002;
    static constexpr uint32_t SHOP_ENUM_LOYALTY = 1003;
};

}  // namespace game
