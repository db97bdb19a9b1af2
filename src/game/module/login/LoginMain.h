#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/BaseSprite.h"
#include "runtime/codec/Value.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class Sprite;
class Timer;
}  // namespace rt

namespace game {

class Login;
class LoginView;
class SDKLoginButton;

// The login scene controller: the start button, the notice band along the
// bottom edge, the server chooser once the gateway lets the player choose,
// and the bus handlers that chain the steps of the sign-in road after the
// gateway's answers: server list or gateway login, update, server state,
// the announcement (at most once per run) and the entrance connection. The
// game root makes one per process and hides it, never releases it, once the
// city has arrived.
class LoginMain : public engine::BaseSprite {
public:
    using StatusCallback = std::function<void(const std::string&)>;

    static constexpr double START_BUTTON_BOTTOM = 100;
    // The start button's name on the stage, for drivers that tap it by name.
    static constexpr const char* START_BUTTON_NAME = "startButton";
    static constexpr double HINT_WIDTH = 640;
    static constexpr double HINT_HEIGHT = 80;
    static constexpr const char* SCENE_SOUND = "1000";
    // From an open server's state to the announcement.
    static constexpr double ANNOUNCEMENT_DELAY_MS = 1000;

    LoginMain();
    ~LoginMain() override;

    // Makes the notice band; the root lifts the loading gauge above it by its height.
    void initGameHint();
    // The notice band; null before initGameHint.
    const std::shared_ptr<rt::Sprite>& hint() const { return _hint; }

    // Registers the bus handlers, starts the login music, hands the channel
    // adapter the start button's show/hide function and shows the start
    // button. Called again each time the root shows the login screen.
    void initialize() override;
    // The status callback: every status text of the road goes through it. None set: statuses are dropped.
    void setCallBack(StatusCallback callback) { _callBack = std::move(callback); }

    // Registering twice keeps one registration.
    void addListers();
    void removeListers();

    // The own-account form's slot. Nothing in the game fills it; every step
    // that touches the form skips it while it is empty.
    void setLoginView(std::shared_ptr<LoginView> view);
    const std::shared_ptr<LoginView>& loginView() const { return _loginView; }
    // Made at the first server list.
    const std::shared_ptr<Login>& chooser() const { return _chooser; }
    // Made at the first `initialize`.
    const std::shared_ptr<SDKLoginButton>& startButton() const { return _startButton; }
    // An announcement answer has arrived in this run.
    bool announcementAnswered() const { return _announced; }

    void dispose() override;

private:
    void status(const char* key) const;
    void showStartButton(bool show);
    void onPlatformLoginSuccess();
    void onInitSuccess();
    void afterUpdate();
    void onGameServerInfoSuccess();
    void onLoginFailed(const std::string& reason);
    // The sign-in failure dialog, whose closing brings the start button back.
    void offerStartAgain();
    void onCheckLoginStart(const rt::Value& form);
    void onRegisterSuccess(const rt::Value& data);
    void announcement();
    void onAnnouncement(const rt::Value& answer);
    void toEntrance();

    std::shared_ptr<rt::Sprite> _hint;
    std::shared_ptr<SDKLoginButton> _startButton;
    std::shared_ptr<Login> _chooser;
    std::shared_ptr<LoginView> _loginView;
    StatusCallback _callBack;
    bool _announced = false;
    bool _waitingForUpdate = false;
    std::unique_ptr<rt::Timer> _announcementTimer;
    rt::ScopedListener _startListener;
    std::vector<rt::ScopedListener> _listeners;
    // Expires with the controller: callbacks of the gateway, the update and the adapter check it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game
