#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/customUI/others/TitleIconText.h"

namespace game {

// A gold amount: the money icon (30 x 24 unless `noChange`) over the row
// background "s9_Sekuai2", the value in white, 4 sizes larger.
class MoneyText : public TitleIconText {
public:
    static constexpr double ICON_WIDTH = 30;
    static constexpr double ICON_HEIGHT = 24;

    explicit MoneyText(double width, const std::string& img = "img_Money", bool noChange = false);

    // A price, or the word "no" without one: 0 would read as free.
    void setPrice(const std::optional<uint64_t>& price);
    // A loaded picture keeps its own size.
    void setScBo(bool value) { _scBo = value; }
};

}  // namespace game
