#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/JTextField.h"

namespace game {

// A text of the shop's views that takes no touches.
std::shared_ptr<engine::JTextField> buyTextField(double width, double height, double size, uint32_t color,
                                                 rt::HAlign align = rt::HAlign::Left);

}  // namespace game
