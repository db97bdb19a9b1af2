#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class JButton;

// Makes a dialog button from its label, width and height.
using AlertButtonFactory =
    std::function<std::shared_ptr<JButton>(const std::string& label, double width, double height)>;

// One registered dialog button: its flag bit, its label and the button to make.
struct AlertBtnData {
    uint32_t btnFlag = 0;
    std::string btnLabel;
    AlertButtonFactory btnClass;
};

}  // namespace engine
