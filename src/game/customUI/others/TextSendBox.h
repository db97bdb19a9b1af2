#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class TextInput;
}

namespace game {

class GreenButton;
class MoneyText;

// The strip under a conversation: a text input and the green send button
// with the counter of typed characters ("12/200") under its label. The
// button is enabled only while the input holds something; a tap calls the
// send handler, which decides what goes and whether the input empties.
class TextSendBox : public rt::Sprite {
public:
    struct Style {
        uint32_t maxChars = 0;
        std::string sendLabel{};
        std::string inputName{}, buttonName{};
        bool multiline = false;
        std::string fontName{};
        uint32_t color = 0x49200C;  // dark on the input's light ground
    };

    static constexpr double SEND_WIDTH = 130;
    static constexpr double SEND_HEIGHT = 80;
    static constexpr double EDGE = 10;
    static constexpr double FONT_SIZE = 24;

    TextSendBox(double width, double height, Style style);
    ~TextSendBox() override;

    void setSendHandler(std::function<void()> handler) { _onSend = std::move(handler); }
    // The counter and the button follow the input; call after changing its text.
    void refresh();
    void clearText();

    const std::shared_ptr<rt::TextInput>& input() const { return _input; }
    const std::shared_ptr<GreenButton>& sendButton() const { return _send; }
    const std::shared_ptr<MoneyText>& counter() const { return _counter; }

    void dispose() override;

private:
    uint32_t _maxChars;
    std::shared_ptr<rt::TextInput> _input;
    std::shared_ptr<GreenButton> _send;
    std::shared_ptr<MoneyText> _counter;
    std::vector<rt::ScopedListener> _listeners;
    std::function<void()> _onSend;
};

}  // namespace game
