#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/BaseSprite.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class Scale9Image;
class Sprite;
}  // namespace rt

namespace game {

class LoginFormButtons;
class LoginInputField;
class RegisterView;

// The own-account login form: account and password on the form background,
// the login button and the register button, which opens the registration
// form over the form's content. The login button dispatches
// "checkLoginStart" with the form data (`account`, `password`).
class LoginView : public engine::BaseSprite {
public:
    static constexpr const char* SKIN = "s9_loginBg";
    static constexpr double WIDTH = 615;
    static constexpr double HEIGHT = 420;
    static constexpr double FIELD_TOP = 50;
    static constexpr double FIELD_GAP = 40;

    LoginView();
    ~LoginView() override;

    // Closes an open registration form and puts the last remembered account in the account field.
    void show();
    // The login button's handler.
    void onLogin();
    // The register button's handler.
    void openRegister();

    // The form data.
    const std::string& account() const { return _account; }
    const std::string& password() const { return _password; }
    const std::shared_ptr<LoginInputField>& accountField() const { return _accountField; }
    const std::shared_ptr<LoginInputField>& passwordField() const { return _passwordField; }
    const std::shared_ptr<LoginFormButtons>& buttons() const { return _buttons; }
    const std::shared_ptr<rt::Sprite>& content() const { return _content; }
    // While it is open.
    const std::shared_ptr<RegisterView>& registerView() const { return _registerView; }

    void dispose() override;

private:
    void accountFocusOut();
    void passwordFocusOut();
    void closeRegister();

    std::shared_ptr<rt::Scale9Image> _bg;
    std::shared_ptr<rt::Sprite> _content;
    std::shared_ptr<LoginInputField> _accountField;
    std::shared_ptr<LoginInputField> _passwordField;
    std::shared_ptr<LoginFormButtons> _buttons;
    std::shared_ptr<RegisterView> _registerView;
    std::string _account;
    std::string _password;
    std::vector<rt::ScopedListener> _listeners;
    rt::ScopedListener _cancelListener;
};

}  // namespace game
