/*
 * Builds a shop text that lets touches pass to what lies beneath; a width below 1, even a negative
 * one, becomes 1.
 */
#include "game/module/buy/view/BuyTextField.h"

#include <algorithm>

namespace game {

std::shared_ptr<engine::JTextField> buyTextField(double width, double height, double size, uint32_t color,
                                                 rt::HAlign align) {
    auto field = std::make_shared<engine::JTextField>(std::max(1.0, width), height, "", color);
    field->setFontSize(size);
    field->setHAlign(align);
    field->setTouchable(false);
    return field;
}

}  // namespace game
