#pragma once

#include <memory>
#include <vector>

#include "runtime/display/Sprite.h"

namespace game {

class FirstItemUint;

// The six first-charge gifts in a ring: two above, one far left and one far
// right in the middle, two below. Gifts past the sixth are not shown; fewer
// leave their places empty.
class FirstItemPage : public rt::Sprite {
public:
    static constexpr size_t GIFTS = 6;
    static constexpr double GAP = 20;

    explicit FirstItemPage(double height);

    // The width of the ring.
    double ringWidth() const { return _ringWidth; }
    const std::vector<std::shared_ptr<FirstItemUint>>& gifts() const { return _gifts; }

    void dispose() override;

private:
    double _ringWidth = 0;
    std::vector<std::shared_ptr<FirstItemUint>> _gifts;
};

}  // namespace game
