/*
 * Runs the sign-in screen from the start button to the connection with the entrance server. Most
 * steps arrive as events on the shared bus: a platform sign-in waits for the update to complete,
 * then the road either goes straight to the announcement or first asks for the role's game server,
 * depending on LoginData's imei. Both roads meet in announcement, which shows a notice at most
 * until one has been answered and then calls toEntrance. Callbacks handed to outside services hold
 * a weak reference to _alive, which dispose drops, so a late answer does not touch the screen.
 */
#include "game/module/login/LoginMain.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/configs/StageConstants.h"
#include "engine/core/GameConfig.h"
#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "game/core/session/LoginNetLogic.h"
#include "game/core/session/StoredAccounts.h"
#include "game/customUI/alert/NoticeAlertRender.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/type/EventType.h"
#include "game/module/login/logic/LoginLogic.h"
#include "game/module/login/view/Login.h"
#include "game/module/login/view/LoginView.h"
#include "game/module/login/view/SDKLoginButton.h"
#include "game/net/core/LanguageText.h"
#include "game/net/manager/HttpNetManager.h"
#include "game/net/session/GatewayValues.h"
#include "game/net/session/LoginAlert.h"
#include "game/net/session/LoginData.h"
#include "game/platform/PlatformManager.h"
#include "game/pusher/PusherFecade.h"
#include "game/sound/SoundManager.h"
#include "runtime/app/Log.h"
#include "runtime/app/Timer.h"
#include "runtime/codec/Md5.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"

namespace game {

namespace {

using engine::GameConfig;
using engine::StageConstants;

constexpr double kHintAlpha = 0.7;
constexpr double kSmallestHintFont = 8;

// Searching resumes after the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, or the loop would keep finding it.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Leaves the field at the size it tried, whether or not the text fits, so the caller has to set
// the final size itself.
bool fits(engine::JTextField& field, double size) {
    field.setFontSize(size);
    return field.textHeight() <= field.height() && field.textWidth() <= field.width();
}

// Shrinks the font a whole size at a time until the text fits the field's
// box, or to the smallest size. A smaller font never takes more room, so the
// largest size that fits is walked to from a first guess: text takes room
// about in proportion to its font. Every size tried costs the font's glyphs
// at that size, and the guess is mostly right or one size off.
void scaleToFit(engine::JTextField& field) {
    const double size = field.fontSize();
    if (size <= kSmallestHintFont || fits(field, size)) return;
    // The failed test above has just set the field to size, so these measurements belong to that
    // size. A text 130 high in a box of 100 gives a factor of about 0.77.
    const double shrink = std::min(field.height() / field.textHeight(), field.width() / field.textWidth());
    // For size 24 and that factor, 18.46 is floored to 18. If 18 fails, the sizes below are tried
    // downwards; if it fits, 19 and up are tried until one fails.
    double fitting = std::clamp(std::floor(size * shrink), kSmallestHintFont, size - 1);
    if (fitting > kSmallestHintFont && !fits(field, fitting)) {
        do {
            --fitting;
        } while (fitting > kSmallestHintFont && !fits(field, fitting));
    } else {
        while (fitting + 1 < size && fits(field, fitting + 1)) ++fitting;
    }
    // The last size tried is often the one that did not fit, so the chosen size is written once
    // more.
    field.setFontSize(fitting);
}

}  // namespace

LoginMain::LoginMain() = default;

LoginMain::~LoginMain() = default;

void LoginMain::initGameHint() {
    if (_hint) return;
    _hint = std::make_shared<rt::Sprite>();
    auto back = std::make_shared<rt::Quad>(HINT_WIDTH, HINT_HEIGHT, 0x000000);
    back->setAlpha(kHintAlpha);
    _hint->addChild(back);
    auto text = std::make_shared<engine::JTextField>(HINT_WIDTH, HINT_HEIGHT, "", 0xFFFFFF, true);
    std::string words = languageText("gameJKhint");
    // The placeholders serve as line breaks here. They have to be replaced before the text is set
    // and measured, because the extra lines change the height scaleToFit works with.
    for (const char* placeholder : {"{0}", "{1}", "{2}"}) words = replaceAll(words, placeholder, "<br>");
    text->setHtmlText(words);
    scaleToFit(*text);
    _hint->addChild(text);
    _hint->setX((StageConstants::stageWidth - HINT_WIDTH) / 2);
    _hint->setY(StageConstants::stageHeight - HINT_HEIGHT);
    addChild(_hint);
}

void LoginMain::initialize() {
    addListers();
    SoundManager::getInstance().openSceneSound(SCENE_SOUND);
    std::weak_ptr<bool> alive = _alive;
    // The platform layer keeps this callback and may call it after the screen has gone, hence the
    // check. It may also come before the button exists, which showStartButton allows for.
    PlatformManager::getInstance().sdkBackLogin([this, alive](bool show) {
        if (!alive.expired()) showStartButton(show);
    });
    if (!_startButton) {
        _startButton = std::make_shared<SDKLoginButton>(languageText("beginGame"));
        _startButton->setName(START_BUTTON_NAME);
        _startButton->setX((StageConstants::stageWidth - _startButton->width()) / 2);
        _startButton->setY(StageConstants::stageHeight - START_BUTTON_BOTTOM - _startButton->height());
        _startListener = _startButton->addEventListener(
            engine::JButton::TRIGGERED, [](rt::Event&) { PlatformManager::getInstance().sdkLogin(); });
        addChild(_startButton);
    }
    showStartButton(true);
}

void LoginMain::showStartButton(bool show) {
    if (_startButton) _startButton->setVisible(show);
}

void LoginMain::status(const char* key) const {
    if (_callBack) _callBack(languageText(key));
}

// Does nothing without a bus or when the listeners are already in place, so running it again does
// not handle an event twice.
void LoginMain::addListers() {
    auto bus = engine::Pools::eventDispatcher;
    if (!bus || !_listeners.empty()) return;
    auto on = [&](const std::string& type, std::function<void(rt::Event&)> handler) {
        _listeners.emplace_back(bus->addEventListener(type, std::move(handler)));
    };
    // An event that carries no value yields an empty one, so the handlers do not need to test for
    // a null pointer.
    auto valueOf = [](const rt::Event& event) {
        const auto* value = event.dataAs<rt::Value>();
        return value ? *value : rt::Value();
    };
    on(EventType::CHECK_LOGIN_START, [this, valueOf](rt::Event& e) { onCheckLoginStart(valueOf(e)); });
    on(EventType::CHECK_REGISTER,
       [valueOf](rt::Event& e) { LoginNetLogic::getInstance().qvCheckRigsiter(valueOf(e)); });
    on(EventType::LOGIN_RETURN_SERVER, [this](rt::Event&) {
        if (_loginView) _loginView->setVisible(false);
    });
    on(EventType::REGISTER_SUCCESS, [this, valueOf](rt::Event& e) { onRegisterSuccess(valueOf(e)); });
    on(EventType::LOGIN_PLATFORM_LOGIN_FAILED, [this](rt::Event& e) {
        const auto* reason = e.dataAs<std::string>();
        onLoginFailed(reason ? *reason : std::string());
    });
    on(EventType::LOGIN_PLATFORM_LOGIN_SUCCESS, [this](rt::Event&) { onPlatformLoginSuccess(); });
    on(EventType::LOGIN_GET_GAMESERVER_INFO_SUCCESS, [this](rt::Event&) { onGameServerInfoSuccess(); });
    on(EventType::LOGIN_GET_GAMESERVER_INFO_FAILED,
       [this](rt::Event&) { status("requestServerInfoDefeated"); });
    on(EventType::LOGIN_INIT_SUCCESS, [this](rt::Event&) { onInitSuccess(); });
}

void LoginMain::removeListers() {
    _listeners.clear();
}

// The old view is taken off the stage before the new one is centred and added; passing null just
// removes it.
void LoginMain::setLoginView(std::shared_ptr<LoginView> view) {
    if (_loginView) _loginView->removeFromParent(true);
    _loginView = std::move(view);
    if (_loginView) {
        _loginView->setX((StageConstants::stageWidth - LoginView::WIDTH) / 2);
        _loginView->setY((StageConstants::stageHeight - LoginView::HEIGHT) / 2);
        addChild(_loginView);
    }
}

// The completion callback is set before the request is sent, so that an update finishing at once
// is not missed. Both requests then lead to afterUpdate through that callback, not through their
// own return.
void LoginMain::onPlatformLoginSuccess() {
    status("cheakUpdate");
    std::weak_ptr<bool> alive = _alive;
    _waitingForUpdate = true;
    PusherFecade::allComplete = [this, alive] {
        if (!alive.expired()) afterUpdate();
    };
    if (LoginData::getInstance().imei)
        LoginNetLogic::getInstance().getServerList();
    else
        LoginNetLogic::getInstance().httpLogin();
}

// The chooser is made on the first success and kept, so a later one only shows it again and puts
// its button back. The default server list is set on the imei road alone.
void LoginMain::onInitSuccess() {
    status("requestServerInfoSuc");
    if (!_chooser) {
        _chooser = std::make_shared<Login>();
        addChild(_chooser);
    }
    _chooser->setVisible(true);
    _chooser->showLoginButton();
    if (LoginData::getInstance().imei) _chooser->setDefaultServerList();
    rt::trace("the server chooser is shown");
}

void LoginMain::afterUpdate() {
    status("requestServerInfo");
    PusherFecade::allComplete = nullptr;
    // Marks the shared callback as no longer this screen's, so dispose leaves alone whatever is
    // put there later.
    _waitingForUpdate = false;
    // The list road uses the server picked in the chooser as it is.
    if (LoginData::getInstance().imei)
        announcement();
    else
        LoginNetLogic::getInstance().getGameRoleServerInfo();
}

void LoginMain::onGameServerInfoSuccess() {
    status("enterGame2");
    // The pause is the sign-in's own; named, so that a second without a line is not taken for a stall.
    rt::tracef("the game server is open: the announcement is asked for in {} ms", ANNOUNCEMENT_DELAY_MS);
    // Fires once. The handler uses this without the _alive check because the screen owns the timer
    // and dispose releases it.
    _announcementTimer = std::make_unique<rt::Timer>(ANNOUNCEMENT_DELAY_MS, 1);
    _announcementTimer->addEventListener(rt::Timer::TIMER, [this](rt::Event&) { announcement(); });
    _announcementTimer->start();
}

// The meeting point of both roads. Once an announcement has been answered, later sign-ins on this
// screen go straight to the entrance server.
void LoginMain::announcement() {
    if (_announced) {
        toEntrance();
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    // Each of the three outcomes, an answer, a fault and no answer, has its own callback, and each
    // one leads on to toEntrance, so a missing notice does not strand the player.
    HttpNetManager::getInstance().announcementInfo({[this, alive](const rt::Value& answer) {
                                                        if (!alive.expired()) onAnnouncement(answer);
                                                    },
                                                    [this, alive](const rt::Value&) {
                                                        // Not marked: the next sign-in of the run asks again.
                                                        if (alive.expired()) return;
                                                        rt::traceError("the announcement call failed");
                                                        toEntrance();
                                                    },
                                                    // Unanswered: as a fault, the road goes on without it.
                                                    [this, alive] {
                                                        if (!alive.expired()) toEntrance();
                                                    }},
                                                   GameConfig::GAME_BELONG, LoginLogic::getGameLangageType());
}

void LoginMain::onAnnouncement(const rt::Value& answer) {
    // Set before the answer is parsed, so even an unreadable or unknown answer counts and is not
    // asked for again.
    _announced = true;
    auto data = GatewayValues::parseJson(answer, "announcement");
    const rt::Value code = data ? (*data)["code"] : rt::Value();
    // Code 1 shows the notice, 0 means there is nothing to show and passes silently, and anything
    // else is logged. All but a notice actually shown fall through to toEntrance below.
    if (GatewayValues::hasValue(code) && GatewayValues::toUnsigned(code) == 1) {
        std::weak_ptr<bool> alive = _alive;
        std::function<void()> onConfirm = [this, alive] {
            if (!alive.expired()) toEntrance();
        };
        try {
            engine::JAlert::showRender<NoticeAlertRender>(
                engine::RenderParams{{"content", GatewayValues::text((*data)["data"]["content"])},
                                     {"func", onConfirm}},
                {}, {}, true);
            // The notice's confirmation calls toEntrance, so leaving here keeps the connection
            // from being opened before the player confirms. If showing it throws a logic_error,
            // the road continues below instead.
            return;
        } catch (const std::logic_error& error) {
            rt::traceErrorf("the announcement cannot be shown: {}", error.what());
        }
    } else if (!GatewayValues::hasValue(code) || GatewayValues::toUnsigned(code) != 0) {
        // An answer that cannot be read holds up nothing: the road goes on without it.
        rt::traceErrorf("unknown announcement answer {}", data ? code.toText() : std::string("(no JSON)"));
    }
    toEntrance();
}

void LoginMain::toEntrance() {
    LoginNetLogic::getInstance().connectionToEntranceServer();
}

// Sorts failures by how far back the player must go: an unreached gateway offers the start button,
// "login" returns to the chooser where there is one, and a wrong password or failed verification
// reopens the account form. Other reasons are only logged.
void LoginMain::onLoginFailed(const std::string& reason) {
    if (reason == LoginNetLogic::GATEWAY_UNREACHED) {
        // Whichever step it was, the start button offers the whole road again.
        offerStartAgain();
        status("loginError");
        return;
    }
    if (reason == "login") {
        if (LoginData::getInstance().imei && _chooser)
            _chooser->show();
        else
            offerStartAgain();  // the direct road has no chooser to go back to
        HintView::hint(languageText("loginError"));
        status("loginError");
        return;
    }
    if (reason != "name&password" && reason != "verification") {
        rt::traceErrorf("unknown sign-in failure \"{}\"", reason);
        return;
    }
    // The form was hidden when the check began, so it is made visible again before show is called.
    if (_loginView) {
        _loginView->setVisible(true);
        _loginView->show();
    }
    if (_hint) _hint->setVisible(true);
    if (reason == "name&password") {
        HintView::hint(languageText("passwordError"));
        status("passwordError");
    } else {
        status("verifyDefeated");
    }
}

// The start button returns only once the player answers the retry alert, and not if the screen was
// disposed in the meantime.
void LoginMain::offerStartAgain() {
    std::weak_ptr<bool> alive = _alive;
    LoginAlert::showRetry(languageText("loginError"), [this, alive] {
        if (!alive.expired()) showStartButton(true);
    });
}

// The form is hidden while the check runs; onLoginFailed brings it back. Only the account name is
// stored for later, and the password is handed on as its MD5 hex digest.
void LoginMain::onCheckLoginStart(const rt::Value& form) {
    const std::string account = GatewayValues::text(form["account"]);
    const std::string password = GatewayValues::text(form["password"]);
    if (_loginView) _loginView->setVisible(false);
    StoredAccounts::remember(account);
    GameConfig::PLATFORM_USERNAME = account;
    LoginNetLogic& net = LoginNetLogic::getInstance();
    net.imei(account);
    net.qvVerification(account, rt::Md5::hex(password));
    status("verification");
}

void LoginMain::onRegisterSuccess(const rt::Value& data) {
    const std::string account = GatewayValues::text(data["account"]);
    // An answer without an account leaves the stored accounts unchanged, but the form is still
    // shown.
    if (!account.empty()) StoredAccounts::remember(account);
    if (_loginView) _loginView->show();
}

// A second call returns at once. The event listeners go first, so no bus event can reach the parts
// while they are being removed.
void LoginMain::dispose() {
    if (isDisposed()) return;
    removeListers();
    // From here the weak references held by platform, network and alert callbacks are expired, and
    // those callbacks return without touching the screen.
    _alive.reset();
    _announcementTimer.reset();
    // The callback slot is shared, so it is cleared only while this screen is the one waiting;
    // otherwise another owner's callback could be lost.
    if (_waitingForUpdate) PusherFecade::allComplete = nullptr;
    _startListener.reset();
    // Any of these may be null, as the view, chooser, button and hint are each made at a different
    // step.
    for (rt::DisplayObjectPtr part : {rt::DisplayObjectPtr(_loginView), rt::DisplayObjectPtr(_chooser),
                                      rt::DisplayObjectPtr(_startButton), rt::DisplayObjectPtr(_hint)})
        if (part) part->removeFromParent(true);
    _loginView.reset();
    _chooser.reset();
    _startButton.reset();
    _hint.reset();
    engine::BaseSprite::dispose();
}

}  // namespace game
