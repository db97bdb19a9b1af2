#pragma once

#include <cstdint>
#include <string>

#include "runtime/text/TextField.h"

namespace engine {

// A plain text field of the framework that always uses the UI font,
// whatever font name it is given; the framework's alignment defaults stay.
class STextField : public rt::TextField {
public:
    STextField(double width, double height, const std::string& text, const std::string& fontName = "Verdana",
               double fontSize = 12, uint32_t color = 0, bool bold = false);
};

}  // namespace engine
