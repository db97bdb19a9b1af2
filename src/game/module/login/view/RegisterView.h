#pragma once

#include <memory>
#include <string>

#include "engine/display/BaseSprite.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

class LoginFormButtons;
class LoginInputField;

// The registration form: account, password and its confirmation, the
// register button and the return button. Its checks only write their text to
// the log. The register button dispatches "checkregister" with the form data
// (`account`, `password`); the return button "registercancel".
class RegisterView : public engine::BaseSprite {
public:
    static constexpr double FIELD_TOP = 30;
    static constexpr double FIELD_GAP = 15;

    RegisterView(double w, double h);
    ~RegisterView() override;

    // The register button's handler.
    void onRegister();

    const std::string& account() const { return _account; }
    const std::string& password() const { return _password; }
    const std::shared_ptr<LoginInputField>& accountField() const { return _accountField; }
    const std::shared_ptr<LoginInputField>& passwordField() const { return _passwordField; }
    const std::shared_ptr<LoginInputField>& confirmField() const { return _confirmField; }
    const std::shared_ptr<LoginFormButtons>& buttons() const { return _buttons; }

    void dispose() override;

private:
    void accountFocusOut();
    void passwordFocusOut();
    void confirmFocusOut();

    std::shared_ptr<LoginInputField> _accountField;
    std::shared_ptr<LoginInputField> _passwordField;
    std::shared_ptr<LoginInputField> _confirmField;
    std::shared_ptr<LoginFormButtons> _buttons;
    std::string _account;
    std::string _password;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
