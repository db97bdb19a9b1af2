#pragma once

#include <memory>
#include <string>

#include "engine/display/BaseSprite.h"

namespace rt {
class TextInput;
}

namespace game {

// One field of the own-account forms: a label inside the left end of a text
// input on the value background, black type, at most 13 characters of the
// given set. While empty it shows the prompt `promptInfo`; a password field
// shows what is typed masked.
class LoginInputField : public engine::BaseSprite {
public:
    static constexpr const char* SKIN = "s9_shuzhixianshi";
    static constexpr const char* LATIN_AND_DIGITS = "0-9a-zA-Z";
    // Digits, Latin letters and the common ideographs U+4E00 to U+9FA5.
    static constexpr const char* NAME_CHARACTERS = "0-9a-zA-Z\u4e00-\u9fa5";
    static constexpr double HEIGHT = 65;
    static constexpr double LABEL_WIDTH = 150;
    static constexpr double FONT_SIZE = 34;
    static constexpr int MAX_CHARS = 13;
    // The shortest account or password the forms accept.
    static constexpr int MIN_CHARS = 6;

    LoginInputField(double width, const std::string& label, const std::string& restrict, bool masked);
    ~LoginInputField() override;

    const std::shared_ptr<rt::TextInput>& input() const { return _input; }
    std::string text() const;
    void setText(const std::string& value);
    // Characters, not bytes.
    int length() const;
    // At least MIN_CHARS characters.
    bool longEnough() const { return length() >= MIN_CHARS; }

    void dispose() override;

private:
    std::shared_ptr<rt::TextInput> _input;
};

}  // namespace game
