#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/BaseSprite.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class TextInput;
}

namespace game {

// A digits-only text input on a scale-9 background, typed beside a slider.
class JInputText : public engine::BaseSprite {
public:
    static constexpr const char* DIGITS = "1234567890";

    // `text` is not used; `b` names the background's scale-9 image.
    JInputText(double w, double h, const std::string& text, const std::string& b);
    ~JInputText() override;

    std::string text() const;
    void setText(const std::string& value);
    // Called with no arguments after every change of the text.
    void setChangeFunc(std::function<void()> fun) { _changeFunc = std::move(fun); }
    const std::shared_ptr<rt::TextInput>& input() const { return _input; }

    void dispose() override;

private:
    std::shared_ptr<rt::TextInput> _input;
    std::function<void()> _changeFunc;
    rt::ScopedListener _changeListener;
};

}  // namespace game
