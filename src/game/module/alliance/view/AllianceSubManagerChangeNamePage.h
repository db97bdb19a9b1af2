#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/interfaceCore/InterFaceRegistration.h"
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

// The rename page. Built with `params` unset it renames the alliance: a
// name of up to 5 and initials of up to 2 characters, paid with a rename
// card or gold (5100 action 10). Other features lend it through `params`:
// their title, field title, most characters, default text and text above
// the button, and the function that takes the typed name. Every field
// takes digits, the blank and the common CJK ideographs, and stops at the
// 32 bytes the rename messages carry; a blank name or one the word filter
// refuses is answered with a toast.
class AllianceSubManagerChangeNamePage : public rt::Sprite, public IChangeName {
public:
    // What the fields accept: digits, the blank and U+4E00 to U+9FA5.
    static constexpr const char* RESTRICT = "0-9 \u4e00-\u9fa5";
    static constexpr const char* REFUSED = "文字含敏感字符";
    // The name fields of 5098 and 5100 are this many bytes.
    static constexpr size_t NAME_FIELD_BYTES = 32;
    static constexpr int ALLIANCE_NAME_CHARS = 5, INITIALS_CHARS = 2;
    // The alliance name's counter counts down bytes from this.
    static constexpr int ALLIANCE_NAME_BYTES = 15;
    static constexpr const char* NAME_INPUT = "rename:name";
    static constexpr const char* INITIALS_INPUT = "rename:initials";
    static constexpr const char* CONFIRM_NAME = "rename:confirm";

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

    bool allianceMode() const { return _allianceMode; }
    const std::shared_ptr<engine::JTextField>& titleText() const { return _title; }
    const std::shared_ptr<engine::JTextField>& remainText() const { return _name.remain; }
    const std::shared_ptr<rt::TextInput>& input() const { return _name.input; }
    // Null outside alliance mode.
    const std::shared_ptr<engine::JTextField>& initialsRemainText() const { return _initials.remain; }
    const std::shared_ptr<rt::TextInput>& initialsInput() const { return _initials.input; }
    const std::shared_ptr<GreenButton>& confirmButton() const { return _confirm; }

    void dispose() override;

private:
    struct Field {
        std::shared_ptr<rt::TextInput> input;
        std::shared_ptr<engine::JTextField> remain;
        std::string prompt;
        int maxChars = 0;
        bool countsBytes = false;  // the counter shows bytes left of ALLIANCE_NAME_BYTES
    };

    std::shared_ptr<engine::JTextField> addText(const std::string& text, double y, double height);
    double addField(Field& field, const std::string& title, const std::string& under, double y);
    void onChange(Field& field);
    void showButton();
    // Tests one text as a name, with the toast when refused.
    static bool acceptable(const std::string& text);
    void sendAllianceName();

    double _width;
    bool _allianceMode = true;
    std::function<void(const std::string&)> _callBack;
    std::shared_ptr<engine::JTextField> _title;
    Field _name, _initials;
    std::shared_ptr<GreenButton> _confirm;
    std::vector<std::shared_ptr<engine::JTextField>> _texts;
    std::vector<rt::ScopedListener> _listeners;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
    InterFaceRegistration _registration;
};

}  // namespace game
