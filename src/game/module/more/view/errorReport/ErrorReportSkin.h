#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTextField;
}

namespace rt {
class TextInput;
}

namespace game {

class GreenButton;

// The error report form: a field of at most 150 characters with its counter
// and a send button, enabled while the field holds text. A report with a
// listed word is refused with a toast and stays in the field; a sent one
// empties it. A derived form changes texts, limits and the two handlers.
class ErrorReportSkin : public PanelBaseSkin {
public:
    static constexpr int MAX_CHARS = 150;
    static constexpr double INPUT_HEIGHT = 250;
    static constexpr const char* INPUT_NAME = "reportInput";
    static constexpr const char* SEND_NAME = "reportSend";
    static constexpr const char* REFUSED = "文字含敏感字符";

    explicit ErrorReportSkin(const std::string& skinName = DEFAULT_LAYOUT) : PanelBaseSkin(skinName) {}

    const std::shared_ptr<rt::TextInput>& input() const { return _input; }
    const std::shared_ptr<engine::JTextField>& counter() const { return _counter; }
    const std::shared_ptr<GreenButton>& sendButton() const { return _button; }

    void dispose() override;

protected:
    void initialize() override;
    virtual void onTextChange();
    virtual void onSend();

    std::shared_ptr<rt::TextInput> _input;
    std::shared_ptr<engine::JTextField> _counter;
    std::shared_ptr<GreenButton> _button;

private:
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
