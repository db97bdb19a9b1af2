#pragma once

#include <memory>

#include "engine/display/BaseSprite.h"
#include "runtime/codec/Value.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class PackButton;
class Scale9Image;
class Sprite;
}  // namespace rt

namespace engine {
class JTextField;
}

namespace game {

class PurpleButton;
class ServerList;

// The server chooser: the login button, the line that names the chosen
// server and the toggle that opens the server list above the button. The
// login screen makes it at the first server list and keeps it for the process.
class Login : public engine::BaseSprite {
public:
    static constexpr double LOGIN_BUTTON_WIDTH = 200;
    static constexpr double LOGIN_BUTTON_HEIGHT = 100;
    // From the bottom edge of the stage to the bottom of the login button.
    static constexpr double LOGIN_BUTTON_BOTTOM = 170;
    // The login button's name on the stage, for drivers that tap it by name.
    static constexpr const char* LOGIN_BUTTON_NAME = "loginButton";
    static constexpr const char* LINE_SKIN = "s9_HeroNormalBg";
    static constexpr const char* TOGGLE = "btn_BackButton";
    static constexpr const char* PANEL_SKIN = "s9_Button";
    static constexpr double PANEL_TITLE_HEIGHT = 40;

    Login();
    ~Login() override;

    // Makes the login button on first use, and shows and enables it.
    void showLoginButton();
    // Shows the server line and the toggle, making them on first use, and preselects a server.
    void setDefaultServerList();
    // After a failed gateway login: button, line and toggle back, the choice as it was.
    void show();

    const std::shared_ptr<PurpleButton>& loginButton() const { return _loginButton; }
    const std::shared_ptr<rt::Scale9Image>& serverLine() const { return _line; }
    const std::shared_ptr<engine::JTextField>& serverName() const { return _lineText; }
    const std::shared_ptr<rt::PackButton>& listToggle() const { return _toggle; }
    bool isListOpen() const { return _listPanel != nullptr; }
    // While the list is open.
    const std::shared_ptr<rt::Sprite>& listPanel() const { return _listPanel; }
    const std::shared_ptr<ServerList>& serverList() const { return _serverList; }

    void dispose() override;

private:
    void makeLine();
    void preselect();
    void showLine(bool visible);
    void toggleList();
    void openList();
    void closeList();
    void onServerPicked(const rt::Value& record);
    void onLogin();

    std::shared_ptr<PurpleButton> _loginButton;
    std::shared_ptr<rt::Scale9Image> _line;
    std::shared_ptr<engine::JTextField> _lineText;
    std::shared_ptr<rt::PackButton> _toggle;
    std::shared_ptr<rt::Sprite> _listPanel;
    std::shared_ptr<ServerList> _serverList;
    rt::ScopedListener _loginListener;
    rt::ScopedListener _toggleListener;
    rt::ScopedListener _changeServerListener;
};

}  // namespace game
