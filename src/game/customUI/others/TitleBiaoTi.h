#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/display/Sprite.h"

namespace engine {
class JTextField;
}

namespace game {

// A heading on a picture: the background image stretched to `bw`, an
// optional title bar `tw` wide centred on it, and the text over the bar (or
// over the whole picture when `tw` is 0). The default picture leaves a
// vertical inset of 10 that a given picture does not.
class TitleBiaoTi : public rt::Sprite {
public:
    static constexpr const char* DEFAULT_IMAGE = "img_LianMengBiaoTou";

    TitleBiaoTi(const std::string& text, double bw, double tw,
                const std::optional<std::string>& imgName = std::nullopt);

    const std::shared_ptr<engine::JTextField>& txt() const { return _txt; }
    std::string text() const;
    void setText(const std::string& value);
    // Adds to the current font size.
    void setFontsize(double add);
    double titleBgX() const { return _titleBgX; }

private:
    std::shared_ptr<engine::JTextField> _txt;
    double _titleBgX = 0;
};

}  // namespace game
