#pragma once

#include <cstdint>

namespace game {

// Whether the server lets gifts to alliance members go out now, by two marks.
class GiveGiftLogic {
public:
    // Gifts are open while the low word of this mark's value is above 0.
    static constexpr uint32_t OPEN_GIFT_MASK = 5003;
    // Gifts are refused once this mark's value reaches the limit.
    static constexpr uint32_t OPEN_GIFT_MAX = 5004;
    static constexpr uint32_t GIFT_LIMIT = 10000;

    static GiveGiftLogic& getInstance();

    // No mark counts as closed.
    bool openGiftMode() const;
    // No mark counts as open; the value is taken modulo 2^32.
    bool openGiftMaxMode() const;

private:
    GiveGiftLogic() = default;
};

}  // namespace game
