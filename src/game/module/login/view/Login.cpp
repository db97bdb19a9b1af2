/*
 * Builds the server chooser's controls on first use and moves them between three states: list
 * closed, list open, and hidden while a gateway login runs. A picked row comes back as a
 * LOGIN_CHANGE_SERVER event on the shared dispatcher, and the record goes on to LoginNetLogic. The
 * login button checks LoginNetLogic's currentServerObj, not the text on the line. The list can be
 * opened only after setDefaultServerList, which makes the toggle.
 */
#include "game/module/login/view/Login.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/configs/StageConstants.h"
#include "engine/core/GameConfig.h"
#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/common/LocalStore.h"
#include "game/common/ShowLoading.h"
#include "game/core/session/LoginNetLogic.h"
#include "game/customUI/button/PurpleButton.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/type/EventType.h"
#include "game/module/login/view/ServerList.h"
#include "game/net/core/CommonNet.h"
#include "game/net/core/LanguageText.h"
#include "game/net/session/ServerRecord.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "runtime/assetpack/PackButton.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

namespace game {

namespace {

using engine::StageConstants;

constexpr double kQuarterTurn = std::numbers::pi / 2;
// The room the stage keeps beside the list panel, as the panel's height is the stage's less this and the
// button.
constexpr double kPanelMargin = 250;
constexpr double kListBottomMargin = 10;
// Takes over on stages lower than 470, since 470 - 100 - 250 = 120.
constexpr double kSmallestPanel = 120;

}  // namespace

Login::Login() = default;

Login::~Login() = default;

// Later calls reuse the button and only undo the hiding and disabling done by onLogin.
void Login::showLoginButton() {
    if (!_loginButton) {
        _loginButton =
            std::make_shared<PurpleButton>(languageText("login"), LOGIN_BUTTON_WIDTH, LOGIN_BUTTON_HEIGHT);
        _loginButton->setName(LOGIN_BUTTON_NAME);
        _loginButton->setX((StageConstants::stageWidth - LOGIN_BUTTON_WIDTH) / 2);
        // On a stage 960 high the button's top is at 960 - 170 - 100 = 690.
        _loginButton->setY(StageConstants::stageHeight - LOGIN_BUTTON_BOTTOM - LOGIN_BUTTON_HEIGHT);
        _loginListener =
            _loginButton->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onLogin(); });
        addChild(_loginButton);
    }
    _loginButton->setVisible(true);
    _loginButton->setEnabled(true);
}

void Login::makeLine() {
    if (_line) return;
    _line = engine::SkinAssets::s9(LINE_SKIN);
    // Doubled before anything is placed, because the text, the toggle and the list panel take
    // their sizes and positions from this width.
    _line->setWidth(_line->width() * 2);
    const double buttonTop = StageConstants::stageHeight - LOGIN_BUTTON_BOTTOM - LOGIN_BUTTON_HEIGHT;
    _line->setX((StageConstants::stageWidth - _line->width()) / 2);
    _line->setY(buttonTop - _line->height());
    _lineText = std::make_shared<engine::JTextField>(_line->width(), _line->height(), "", 0xFFFFFF);
    // The text lies over the line and takes no touches of its own.
    _lineText->setTouchable(false);
    _lineText->setX(_line->x());
    _lineText->setY(_line->y());
    addChild(_line);
    addChild(_lineText);

    _toggle =
        engine::Pools::swfAssetsManager ? engine::Pools::swfAssetsManager->createButton(TOGGLE) : nullptr;
    // A missing pack manager and a missing element both arrive here as null.
    if (!_toggle) throw std::runtime_error(std::string("the UI packs have no element '") + TOGGLE + "'");
    // Turned about its centre: pointing down while the list is closed, up while it is open.
    _toggle->setPivotX(_toggle->buttonWidth() / 2);
    _toggle->setPivotY(_toggle->buttonHeight() / 2);
    // With the pivot at the centre, x and y place the middle of the button, so half its width is
    // added to clear the line. A line from 100 to 400 and a toggle 60 wide give x = 430.
    _toggle->setX(_line->x() + _line->width() + _toggle->buttonWidth() / 2);
    _toggle->setY(_line->y() + _line->height() / 2);
    _toggle->setRotation(kQuarterTurn);
    _toggleListener =
        _toggle->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { toggleList(); });
    addChild(_toggle);
}

// Can be called again: the line is kept, but the preselection is made afresh for the account then
// in GameConfig.
void Login::setDefaultServerList() {
    makeLine();
    showLine(true);
    preselect();
}

void Login::preselect() {
    const std::string& account = engine::GameConfig::PLATFORM_USERNAME;
    rt::Value record;
    // A remembered entry wins, even an empty one, over the suggestion.
    if (LocalStore::has(account))
        record = LocalStore::get(account);
    else
        record = LoginNetLogic::getInstance().suggestionLoginObj();
    // A remembered value that is not a server record ends here too; the suggestion is not tried as
    // a second choice.
    if (!ServerRecord::isRecord(record)) {
        _lineText->setText("");
        // Nothing is shown: a server an earlier account of the run picked is not this account's.
        LoginNetLogic::getInstance().currentServerObj = rt::Value();
        return;
    }
    _lineText->setText(ServerRecord::name(record));
    LoginNetLogic::getInstance().useServer(record);
}

void Login::show() {
    showLoginButton();
    // The line is still null when setDefaultServerList has not run; then the button alone comes
    // back.
    if (_line) showLine(true);
}

// Needs makeLine to have run, as none of the three parts is checked for null.
void Login::showLine(bool visible) {
    _line->setVisible(visible);
    _lineText->setVisible(visible);
    _toggle->setVisible(visible);
}

void Login::toggleList() {
    if (isListOpen())
        closeList();
    else
        openList();
}

void Login::openList() {
    const double width = _line->width() * 1.3;
    const double height =
        std::max(kSmallestPanel, StageConstants::stageHeight - LOGIN_BUTTON_HEIGHT - kPanelMargin);
    _listPanel = std::make_shared<rt::Sprite>();
    _listPanel->addChild(engine::SkinAssets::s9(PANEL_SKIN, width, height));
    auto title =
        std::make_shared<engine::JTextField>(width, PANEL_TITLE_HEIGHT, languageText("serverList"), 0xFFFFFF);
    title->setTouchable(false);
    _listPanel->addChild(title);
    _serverList = std::make_shared<ServerList>();
    _listPanel->addChild(_serverList);
    // Each row's datum is an int index into SERVER_LIST, not the record itself, so the rows depend
    // on the order of that list.
    std::vector<std::any> positions;
    for (size_t i = 0; i < engine::GameConfig::SERVER_LIST.size(); ++i)
        positions.emplace_back(static_cast<int>(i));
    _serverList->setDatas(std::move(positions));
    // The title and the bottom margin come off the panel's height: a panel of 610 leaves 610 - 40
    // - 10 = 560 for the rows.
    _serverList->setVisibeRect(0, height - PANEL_TITLE_HEIGHT - kListBottomMargin);
    _serverList->setX((width - _serverList->maxVisibleWidth()) / 2);
    _serverList->setY(PANEL_TITLE_HEIGHT);
    _listPanel->setX((StageConstants::stageWidth - width) / 2);
    // The panel's bottom edge rests on the button's top, so it covers the server line: with the
    // button at 690 and a height of 610 it starts at 80. Without a button it ends level with the
    // line's bottom.
    _listPanel->setY(_loginButton ? _loginButton->y() - height : _line->y() + _line->height() - height);
    addChild(_listPanel);
    // The panel reaches over the toggle; the toggle stays above it so that it can close the list.
    setChildIndex(_toggle.get(), numChildren() - 1);
    _toggle->setRotation(-kQuarterTurn);
    // Assigned anew at each opening, so the member holds one registration at a time. Closing the
    // list leaves it in place, because a pick closes the list from inside this very handler.
    _changeServerListener = engine::Pools::eventDispatcher->addEventListener(
        EventType::LOGIN_CHANGE_SERVER, [this](rt::Event& event) {
            if (const auto* record = event.dataAs<rt::Value>()) onServerPicked(*record);
        });
}

void Login::closeList() {
    if (_toggle) _toggle->setRotation(kQuarterTurn);
    // Closing an already closed list stops here, which lets onLogin and dispose call this without
    // asking first.
    if (!_listPanel) return;
    // The list may be closing from inside its own row's tap: it goes once the tap is over.
    auto panel = std::move(_listPanel);
    _serverList.reset();
    // Off the screen at once; released at the end of the frame when it is on a stage.
    rt::Stage* stage = panel->stage();
    // The stage is read before the removal, since a removed panel no longer has one. With no stage
    // there is no end of frame to wait for, so the panel is released right here.
    panel->removeFromParent(!stage);
    if (stage) stage->disposeLater(panel);
}

void Login::onServerPicked(const rt::Value& record) {
    // Anything but a server record is ignored: the list stays open and the earlier choice stands.
    if (!ServerRecord::isRecord(record)) return;
    closeList();
    _lineText->setText(ServerRecord::name(record));
    LoginNetLogic::getInstance().useServer(record);
}

void Login::onLogin() {
    // Without a server on the line there is no entrance to go to: the player picks one first.
    if (!ServerRecord::isRecord(LoginNetLogic::getInstance().currentServerObj)) {
        HintView::hint(languageText("requestServerInfoSuc"));
        return;
    }
    // Hidden and disabled before the request goes out, so a second tap cannot start another login;
    // show() brings the controls back after a failure.
    _loginButton->setVisible(false);
    _loginButton->setEnabled(false);
    if (_line) showLine(false);
    closeList();
    // Cleared before httpLogin, so whatever that call reaches already sees the new value.
    CommonNet::isGameCreated = false;
    showLoading(languageText("enterGame"));
    LoginNetLogic::getInstance().httpLogin();
}

void Login::dispose() {
    // Listeners go first, so no tap or pick can reach the chooser while its parts are being taken
    // down.
    _changeServerListener.reset();
    _loginListener.reset();
    _toggleListener.reset();
    closeList();
    // Parts that were never made are null and skipped, so this also works on a chooser whose line
    // was never shown.
    for (rt::DisplayObjectPtr part : {rt::DisplayObjectPtr(_loginButton), rt::DisplayObjectPtr(_toggle),
                                      rt::DisplayObjectPtr(_line), rt::DisplayObjectPtr(_lineText)})
        if (part) part->removeFromParent(true);
    _loginButton.reset();
    _toggle.reset();
    _line.reset();
    _lineText.reset();
    engine::BaseSprite::dispose();
}

}  // namespace game
