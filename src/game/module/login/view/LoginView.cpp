/*
 * Runs the login form from typed text to the login event. The fields hold what is typed, while
 * _account and _password hold the form data, copied from a field of sufficient length when it
 * loses focus or when show() runs. onLogin() tests both the fields and these copies and sends the
 * copies over the shared event dispatcher. Opening registration hides the content sprite and waits
 * on the same dispatcher for the cancel event, which brings the content back.
 */
#include "game/module/login/view/LoginView.h"

#include "engine/core/Pools.h"
#include "engine/display/JButton.h"
#include "engine/display/SkinAssets.h"
#include "game/core/session/StoredAccounts.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/type/EventType.h"
#include "game/module/login/view/LoginFormButtons.h"
#include "game/module/login/view/LoginInputField.h"
#include "game/module/login/view/RegisterView.h"
#include "game/net/core/CommonNet.h"
#include "game/net/core/LanguageText.h"
#include "runtime/codec/Value.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/controls/TextInput.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

namespace game {

namespace {

constexpr double kSideMargin = 30;

}  // namespace

LoginView::LoginView()
    : _bg(engine::SkinAssets::s9(SKIN, WIDTH, HEIGHT)), _content(std::make_shared<rt::Sprite>()) {
    addChild(_bg);
    addChild(_content);
    // The margin is taken off both sides: 615 - 2 * 30 = 555.
    const double fieldWidth = WIDTH - 2 * kSideMargin;
    _accountField = std::make_shared<LoginInputField>(fieldWidth, languageText("account"),
                                                      LoginInputField::LATIN_AND_DIGITS, false);
    _passwordField = std::make_shared<LoginInputField>(fieldWidth, languageText("password"),
                                                       LoginInputField::LATIN_AND_DIGITS, true);
    _accountField->setX(kSideMargin);
    _accountField->setY(FIELD_TOP);
    _passwordField->setX(kSideMargin);
    // The second field starts below the first one and the gap: 50 + 65 + 40 = 155.
    _passwordField->setY(FIELD_TOP + LoginInputField::HEIGHT + FIELD_GAP);
    _content->addChild(_accountField);
    _content->addChild(_passwordField);
    _buttons =
        std::make_shared<LoginFormButtons>(WIDTH, HEIGHT, languageText("login"), languageText("register"));
    _content->addChild(_buttons);

    std::vector<std::string> remembered = StoredAccounts::accounts();
    // The last stored account fills both the field and the form data, so a login does not depend
    // on the account field losing focus first. Its length is tested in onLogin().
    if (!remembered.empty()) {
        _account = remembered.back();
        _accountField->setText(_account);
    }

    using rt::ControlEvents;
    const auto& account = _accountField->input();
    // With the whole text selected on focus, typing replaces a remembered account instead of
    // adding to it.
    _listeners.emplace_back(account->addEventListener(
        ControlEvents::FOCUS_IN, [this](rt::Event&) { _accountField->input()->selectAll(); }));
    _listeners.emplace_back(
        account->addEventListener(ControlEvents::FOCUS_OUT, [this](rt::Event&) { accountFocusOut(); }));
    _listeners.emplace_back(_passwordField->input()->addEventListener(
        ControlEvents::FOCUS_OUT, [this](rt::Event&) { passwordFocusOut(); }));
    _listeners.emplace_back(_buttons->mainButton()->addEventListener(engine::JButton::TRIGGERED,
                                                                     [this](rt::Event&) { onLogin(); }));
    _listeners.emplace_back(_buttons->otherButton()->addEventListener(
        engine::JButton::TRIGGERED, [this](rt::Event&) { openRegister(); }));
}

LoginView::~LoginView() = default;

// A text below six characters leaves the earlier copy as it was: after "abc123" is shortened to
// "abc", _account still holds "abc123", and the field's length is what stops onLogin().
void LoginView::accountFocusOut() {
    if (_accountField->longEnough()) _account = _accountField->text();
}

void LoginView::passwordFocusOut() {
    if (_passwordField->longEnough()) _password = _passwordField->text();
}

// Calls the focus handlers directly, so that the form data follow the fields without waiting for a
// focus change. With no stored account the account field and its copy stay as they are.
void LoginView::show() {
    closeRegister();
    std::vector<std::string> remembered = StoredAccounts::accounts();
    if (!remembered.empty()) {
        _accountField->setText(remembered.back());
        accountFocusOut();
    }
    passwordFocusOut();
}

void LoginView::onLogin() {
    // Both tests are needed: the copy is empty until a long enough text was taken over, and the
    // field may have been shortened since then.
    if (_account.empty() || !_accountField->longEnough()) {
        HintView::hint(languageText("tempWord164"));
        return;
    }
    if (_password.empty() || !_passwordField->longEnough()) {
        HintView::hint(languageText("tempWord165"));
        return;
    }
    CommonNet::isGameCreated = false;
    rt::Value data = rt::Value::object();
    data.set("account", _account);
    data.set("password", _password);
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(EventType::CHECK_LOGIN_START, false, data);
}

void LoginView::openRegister() {
    // A further press while the form is open keeps that form and its one cancel listener.
    if (_registerView) return;
    _content->setVisible(false);
    _registerView = std::make_shared<RegisterView>(WIDTH, HEIGHT);
    addChild(_registerView);
    if (auto bus = engine::Pools::eventDispatcher)
        _cancelListener =
            bus->addEventListener(EventType::REGISTER_CANCEL, [this](rt::Event&) { closeRegister(); });
}

void LoginView::closeRegister() {
    _cancelListener.reset();
    if (!_registerView) return;
    // The form may be closing from its own return button: it goes once the tap is over.
    auto form = std::move(_registerView);
    // Off the screen at once; released at the end of the frame when it is on a stage.
    rt::Stage* stage = form->stage();
    // The stage is read before this call because a detached form no longer has one. The flag is
    // true just when there is no stage, the case in which disposeLater() below is not reached.
    form->removeFromParent(!stage);
    if (stage) stage->disposeLater(form);
    _content->setVisible(true);
}

void LoginView::dispose() {
    if (isDisposed()) return;
    _listeners.clear();
    // Has to run while _content is still held, since closing an open form makes the content
    // visible again.
    closeRegister();
    // These copies own the parts through the base disposal, so each can be disposed after it. The
    // casts give the list a single element type.
    auto fields = {std::static_pointer_cast<engine::BaseSprite>(_accountField),
                   std::static_pointer_cast<engine::BaseSprite>(_passwordField),
                   std::static_pointer_cast<engine::BaseSprite>(_buttons)};
    engine::BaseSprite::dispose();
    for (const auto& part : fields)
        if (part) part->dispose();
    _accountField.reset();
    _passwordField.reset();
    _buttons.reset();
    _bg.reset();
    _content.reset();
}

}  // namespace game
