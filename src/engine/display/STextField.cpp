/*
 * Passes its arguments on to the base field, except the font name, which is replaced by the
 * library's at construction.
 */
#include "engine/display/STextField.h"

#include "engine/font/FontLibrary.h"

namespace engine {

STextField::STextField(double width, double height, const std::string& text, const std::string&,
                       double fontSize, uint32_t color, bool bold)
    : rt::TextField(width, height, text, FontLibrary::fontName(), fontSize, color, bold) {}

}  // namespace engine
