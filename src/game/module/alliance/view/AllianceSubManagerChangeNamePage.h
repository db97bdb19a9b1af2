#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/interfaces/IChangeName.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTextField;
}

namespace rt {
class TextInput;
}

namespace game {

class GreenButton;

// The rename page of the alliance management panel, lent to other features
// through its static `params`: their title, field title, most characters,
// default text and text above the button, and the function that takes the
// typed name. The field takes digits, the blank and the common CJK
// ideographs; a name that is blank or that the word filter refuses is
// answered with a toast, any other goes to the function.
class AllianceSubManagerChangeNamePage : public rt::Sprite, public IChangeName {
public:
    // What the field accepts: digits, the blank and U+4E00 to U+9FA5.
    static constexpr const char* RESTRICT = "0-9 \u4e00-\u9fa5";
    static constexpr const char* REFUSED = "文字含敏感字符";

    struct Params {
        // Page title, field title, most characters (as text), default text, text above the button.
        std::vector<std::string> words;
        std::function<void(const std::string&)> callBack;
    };
    // Set just before the page is made; cleared when it is disposed.
    static std::optional<Params> params;

    AllianceSubManagerChangeNamePage(double width, double height);
    ~AllianceSubManagerChangeNamePage() override;

    // The accepted name: the title shows it and the field is emptied.
    void update(const std::string& name) override;
    // The confirm button's action.
    void onConfirm();

    const std::shared_ptr<engine::JTextField>& titleText() const { return _title; }
    const std::shared_ptr<engine::JTextField>& remainText() const { return _remain; }
    const std::shared_ptr<rt::TextInput>& input() const { return _input; }
    const std::shared_ptr<GreenButton>& confirmButton() const { return _confirm; }

    void dispose() override;

private:
    std::shared_ptr<engine::JTextField> addText(const std::string& text, double y, double height);
    void onChange();

    double _width;
    std::string _default;
    int _maxChars = 0;
    std::function<void(const std::string&)> _callBack;
    std::shared_ptr<engine::JTextField> _title;
    std::shared_ptr<rt::TextInput> _input;
    std::shared_ptr<engine::JTextField> _remain;
    std::shared_ptr<GreenButton> _confirm;
    std::vector<std::shared_ptr<engine::JTextField>> _texts;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
