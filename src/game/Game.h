#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/QvMainClass.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class PictureCache;
}

namespace game {

class AlertLayer;
class GameLayer;
class LoginLoading;
class LoginMain;

// The game root, made once by the GPU stage. Its constructor fills the
// registry, applies the build settings and the asset paths and starts the
// analytics and channel services; then, after the splash when it is on, the
// start-up runs in a fixed chain, each step starting the next: the channel
// SDK, the shared services, the loading scene and the layers (bottom-up:
// game layer, loading scene, splash while it lasts, login screen, alert
// layer); the three language files, the configuration database and the UI
// pack "UiAssets", each with the loading gauge; the panel switchboard, the
// dialogs and the native lifecycle. The login screen is shown once both the
// UI pack and the channel SDK are ready, whichever comes second. The first
// "cityInitComplete" builds the game layer. The log says "the login screen is
// shown" and, once the login screen and the loading scene have both left,
// "the game layer is shown": drivers of a headless run wait for these lines.
class Game : public engine::QvMainClass {
public:
    static constexpr const char* UI_PACK = "UiAssets";
    static constexpr const char* UI_PACK_FOLDER = "assets/ui/";
    static constexpr double UI_PACK_FPS = 60;
    // Under the documents folder: decoded pictures kept between starts.
    static constexpr const char* PICTURE_CACHE_FOLDER = "pictureCache";
    static constexpr const char* DATABASE = "data/database.cfg";
    static constexpr const char* DATABASE_NAME = "cfg";
    static constexpr const char* FIRST_BG = "/assets/FirstBg.jpg";
    static constexpr const char* FIRST_BG_NAME = "FirstBg";

    Game();
    ~Game() override;

    const std::shared_ptr<GameLayer>& gameLayer() const { return _gameLayer; }
    const std::shared_ptr<LoginMain>& loginMain() const { return _loginMain; }
    const std::shared_ptr<AlertLayer>& alertLayer() const { return _alertLayer; }
    // True once the UI pack has loaded.
    bool loaded() const { return _loaded; }
    // The start-up stopped on a UI pack that could not be loaded.
    bool failed() const { return _failed; }
    // How many times the login screen has been shown: once at start-up, again after each logout.
    int loginShows() const { return _loginShows; }

    // The readiness routine of the channel SDK: shows the login screen once
    // the UI pack has loaded, the SDK is ready and the login screen exists.
    void platformInited();
    // The loading scene's gauge full with `text`, the scene shown or hidden.
    void showMessage(const std::string& text, bool show = true);

protected:
    void initGame() override;
    void checkUpdate() override;
    void startGame() override;
    void startLoad() override;

private:
    void fillPools();
    void keepPictures();
    void prefetchUi();
    void loadUi();
    void uiLoaded();
    void readDatabase();
    void onLoginShowMessage(const std::any& data);
    void onCityInitComplete();
    void hideLogin();
    // Writes the game layer's line on the first frame on which neither the
    // login screen nor the loading scene shows.
    void watchGameShown();
    void onShowInitNoobView();
    LoginLoading* loading() const;

    std::shared_ptr<GameLayer> _gameLayer;
    std::shared_ptr<LoginMain> _loginMain;
    std::shared_ptr<AlertLayer> _alertLayer;
    std::shared_ptr<rt::PictureCache> _pictures;
    bool _loaded = false;
    bool _failed = false;
    int _loginShows = 0;
    std::vector<rt::ScopedListener> _listeners;
    rt::ScopedListener _cityInitListener;
    rt::ScopedListener _noobListener;
    rt::ScopedListener _cityLoadListener;
    rt::ScopedListener _heroInfoListener;
    rt::ScopedListener _gameShownListener;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game
