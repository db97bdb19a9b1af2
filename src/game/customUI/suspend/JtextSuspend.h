#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/customUI/alert/AlertDefaultRender.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class TextInput;
}

namespace engine {
class JTextField;
}

namespace game {

class GreenButton;

// A dialog in which the player types a short free text under a limit, with
// a live counter, a placeholder and a confirm button; the confirmed text goes
// to the caller's function. Its parameters: "title", "str" (the placeholder,
// also the first content), "maxChar" (the limit), "fun" (a Fun) and the
// render's size.
//
// The limit counts UTF-8 bytes, as the counter does, so that the text fits
// the fixed-width field it is sent in: typing past it keeps the text up to
// its last whole character that fits.
class JtextSuspend : public AlertDefaultRender {
public:
    static constexpr const char* RENDER_ID = "JtextSuspend";
    using Fun = std::function<void(const std::string& text)>;

    JtextSuspend();
    ~JtextSuspend() override;

    std::string renderId() const override { return RENDER_ID; }
    void showRender(const std::any& data) override;
    // The confirm step: refuses a text with a listed word, the placeholder and
    // the empty text with a toast; otherwise hands the text on and closes.
    virtual void onBtn();
    void dispose() override;

    const std::shared_ptr<rt::TextInput>& desText() const { return _desText; }
    const std::shared_ptr<engine::JTextField>& counter() const { return _counter; }
    const std::shared_ptr<GreenButton>& confirmButton() const { return _button; }
    uint32_t maxChar() const { return _maxChar; }

protected:
    std::shared_ptr<rt::TextInput> _desText;
    Fun fun;
    std::string _str;

private:
    void onFocusIn();
    void onFocusOut();
    void onTextChange();

    uint32_t _maxChar = 0;
    std::shared_ptr<engine::JTextField> _counter;
    std::shared_ptr<GreenButton> _button;
    rt::ScopedListener _buttonListener;
    rt::ScopedListener _focusInListener;
    rt::ScopedListener _focusOutListener;
    rt::ScopedListener _changeListener;
};

}  // namespace game
