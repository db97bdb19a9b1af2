#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/BaseSprite.h"

namespace engine {
class JTextField;
}

namespace game {

// A value box with an optional title above it and an optional tip under the
// value. The value shows "9,999" until one is set.
class TitleText : public engine::BaseSprite {
public:
    static constexpr const char* DEFAULT_BG = "s9_bgNongchangshuju";

    // Unless `autoInit` is false the box is built at once; a caller that
    // replaces `defatultBgCreateFunc` builds it later with `initialize`.
    TitleText(double width, double height, const std::optional<std::string>& title = std::nullopt,
              double tHeight = 0, const std::string& bgSkin = DEFAULT_BG, bool autoInit = true);

    rt::DisplayObjectPtr bg;
    std::shared_ptr<engine::JTextField> title;
    std::shared_ptr<engine::JTextField> txt;
    std::shared_ptr<engine::JTextField> tip;
    // Makes the background; by default the scale-9 image named `bgSkin`.
    std::function<rt::DisplayObjectPtr()> defatultBgCreateFunc;

    void initialize() override;
    // A tip 3 below the value, 6 points smaller, centred; none is ignored.
    void setTips(const std::optional<std::string>& text);
    // The new background takes the old one's place and size; the old one is released.
    void changeBg(rt::DisplayObjectPtr newBg);
    // The value takes the background's place and size again.
    void layoutTxt();
    void setTitleWord(const std::string& value);
    void setValue(uint32_t value);
    // The value as html text.
    void setWord(const std::string& html);

    void dispose() override;

private:
    double _width;
    double _height;
    std::optional<std::string> _titleText;
    double _tHeight;
    bool _initialized = false;
};

}  // namespace game
