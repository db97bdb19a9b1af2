/*
 * Collects a new account and a twice typed password and sends them as one event. Leaving a field
 * checks it and may copy its text into _account or _password. onRegister() repeats the checks on
 * the fields as they stand, because a button press may follow later edits. The form does not close
 * itself: its return button only dispatches the cancel event, and LoginView, listening for it,
 * removes the form.
 */
#include "game/module/login/view/RegisterView.h"

#include "engine/core/Pools.h"
#include "engine/display/JButton.h"
#include "game/data/type/EventType.h"
#include "game/module/login/view/LoginFormButtons.h"
#include "game/module/login/view/LoginInputField.h"
#include "game/net/core/LanguageText.h"
#include "runtime/app/Log.h"
#include "runtime/codec/Value.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/controls/TextInput.h"

namespace game {

namespace {

constexpr double kSideMargin = 30;

void note(const char* why) {
    rt::tracef("registration: {}", why);
}

}  // namespace

RegisterView::RegisterView(double w, double h) {
    const double fieldWidth = w - 2 * kSideMargin;
    _accountField = std::make_shared<LoginInputField>(fieldWidth, languageText("inputaccount"),
                                                      LoginInputField::NAME_CHARACTERS, false);
    _passwordField = std::make_shared<LoginInputField>(fieldWidth, languageText("inputpassword"),
                                                       LoginInputField::LATIN_AND_DIGITS, true);
    _confirmField = std::make_shared<LoginInputField>(fieldWidth, languageText("confirmpassword"),
                                                      LoginInputField::LATIN_AND_DIGITS, true);
    double y = FIELD_TOP;
    // Each step is 65 + 15 = 80, which puts the fields at 30, 110 and 190. The order of the list
    // is also the order from top to bottom.
    for (const auto& field : {_accountField, _passwordField, _confirmField}) {
        field->setX(kSideMargin);
        field->setY(y);
        y += LoginInputField::HEIGHT + FIELD_GAP;
        addChild(field);
    }
    _buttons = std::make_shared<LoginFormButtons>(w, h, languageText("register"), languageText("returnInfo"));
    addChild(_buttons);

    using rt::ControlEvents;
    _listeners.emplace_back(_accountField->input()->addEventListener(
        ControlEvents::FOCUS_OUT, [this](rt::Event&) { accountFocusOut(); }));
    _listeners.emplace_back(_passwordField->input()->addEventListener(
        ControlEvents::FOCUS_OUT, [this](rt::Event&) { passwordFocusOut(); }));
    _listeners.emplace_back(_confirmField->input()->addEventListener(
        ControlEvents::FOCUS_OUT, [this](rt::Event&) { confirmFocusOut(); }));
    _listeners.emplace_back(_buttons->mainButton()->addEventListener(engine::JButton::TRIGGERED,
                                                                     [this](rt::Event&) { onRegister(); }));
    // This callback captures nothing from the form, as it only speaks to the dispatcher. Without a
    // dispatcher the press has no effect.
    _listeners.emplace_back(
        _buttons->otherButton()->addEventListener(engine::JButton::TRIGGERED, [](rt::Event&) {
            if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(EventType::REGISTER_CANCEL);
        }));
}

RegisterView::~RegisterView() = default;

// An empty or too short text leaves the previously accepted account in _account, so onRegister()
// has to look at the field again.
void RegisterView::accountFocusOut() {
    if (_accountField->length() == 0) return;  // the prompt shows again
    if (!_accountField->longEnough()) {
        note("new account too short (6 characters at least)");
        return;
    }
    _account = _accountField->text();
}

// Stores nothing: the password is taken over from the confirmation field, once both texts agree.
void RegisterView::passwordFocusOut() {
    if (_passwordField->length() != 0 && !_passwordField->longEnough())
        note("new password too short (6 characters at least)");
}

// Only equality is tested here, not length. Two equal texts of three characters are stored as
// well, and onRegister() then refuses them by the fields' lengths.
void RegisterView::confirmFocusOut() {
    if (_confirmField->length() == 0) return;
    if (_confirmField->text() != _passwordField->text()) {
        note("passwords differ");
        return;
    }
    _password = _confirmField->text();
}

void RegisterView::onRegister() {
    // The copy shows that an acceptable account was entered once, the field that it is still long
    // enough. With "hero12" accepted and then cut to "hero", the copy remains but the length of 4
    // ends the registration here.
    if (_account.empty() || !_accountField->longEnough()) {
        note("no account of 6 characters or more");
        return;
    }
    if (!_passwordField->longEnough() || !_confirmField->longEnough()) {
        note("no password of 6 characters or more");
        return;
    }
    // Both fields as they are now: a password changed after its confirmation is not sent.
    if (_passwordField->text() != _confirmField->text()) {
        note("passwords differ");
        return;
    }
    // Replaces whatever confirmFocusOut() stored, so the event carries exactly the text just
    // compared, even when the confirmation field has not lost focus.
    _password = _confirmField->text();
    rt::Value data = rt::Value::object();
    data.set("account", _account);
    data.set("password", _password);
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(EventType::CHECK_REGISTER, false, data);
}

void RegisterView::dispose() {
    if (isDisposed()) return;
    // The field callbacks capture this and read the fields, so they are dropped before any field
    // is released.
    _listeners.clear();
    // Owning copies keep the fields and buttons alive through the base disposal, so that their own
    // dispose() can follow it.
    auto parts = {std::static_pointer_cast<engine::BaseSprite>(_accountField),
                  std::static_pointer_cast<engine::BaseSprite>(_passwordField),
                  std::static_pointer_cast<engine::BaseSprite>(_confirmField),
                  std::static_pointer_cast<engine::BaseSprite>(_buttons)};
    engine::BaseSprite::dispose();
    for (const auto& part : parts)
        if (part) part->dispose();
    _accountField.reset();
    _passwordField.reset();
    _confirmField.reset();
    _buttons.reset();
}

}  // namespace game
