#pragma once

#include <memory>
#include <string>

#include "runtime/display/Sprite.h"

namespace engine {
class JTextField;
}

namespace game {

// A red heading strip: two halves of `bw` ÷ 2 (the right one moved by
// `fixed`), shown only with `ShowBg`, and the text over them, `tw` wide and
// centred (or `bw` wide when `tw` is 0). Hidden halves still give the strip
// its height.
class bgRed : public rt::Sprite {
public:
    bgRed(const std::string& text, double bw, double tw, double fixed = 0, bool ShowBg = true);

    const std::shared_ptr<engine::JTextField>& txt() const { return _txt; }
    std::string text() const;
    void setText(const std::string& value);
    // Adds to the current font size.
    void setFontsize(double add);

private:
    std::shared_ptr<engine::JTextField> _txt;
};

}  // namespace game
