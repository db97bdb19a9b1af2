#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Image.h"
#include "runtime/display/Sprite.h"

namespace rt {
class DelayedCall;
class Tween;
}  // namespace rt

namespace engine {

class LoginScene;

// The base of the game root: the building blocks of a start-up (splash
// images, the shared UI services, the start-up scene, the three language
// tables) and three hooks that the game overrides to chain them.
class QvMainClass : public rt::Sprite {
public:
    static constexpr double SPLASH_FADE_IN = 0.5;
    static constexpr double SPLASH_SHOWN = 1.0;  // from the start of the fade-in
    static constexpr double SPLASH_FADE_OUT = 0.3;
    static constexpr const char* LANGUAGE_TEXT = "lanaguage";
    static constexpr const char* LANGUAGE_DATABASE_NAME = "langugaeDataBaseName";
    static constexpr const char* LANGUAGE_WORD = "langugaeWord";

    QvMainClass();
    ~QvMainClass() override;

    const std::shared_ptr<LoginScene>& loginScene() const { return _loginScene; }
    // The splash image while one is shown (tests).
    const std::shared_ptr<rt::Image>& splashImage() const { return _splashImage; }

protected:
    // Shows the images one after another (each fades in over 0.5 s and, 1 s
    // after it began, fades out over 0.3 s before the next), then calls
    // `initGame`; the last stays until the start-up scene is built.
    void initSplash(const std::vector<std::string>& addresses);
    // Sets up the shared UI services: the asset-pack registry, the particle
    // effects and the frame-rate meter. Overrides call this first.
    virtual void initGame();
    // Puts the scene at the bottom; once it is built the splash goes and `checkUpdate` runs.
    void initLoginScene(std::shared_ptr<LoginScene> scene);
    // Loads and decodes the three language files into the registry, then calls `startLoad`.
    void initLanguage(const std::string& texts, const std::string& names, const std::string& words);

    virtual void startGame() {}
    virtual void checkUpdate() { startGame(); }
    virtual void startLoad() {}

private:
    void splashesLoaded();
    void showSplash();
    void splashShown();
    void removeSplash();
    void cancelSplashSteps();
    void languagesLoaded();

    std::array<std::string, 3> _languageFiles;  // their addresses, as queued
    std::deque<rt::TexturePtr> _splashTextures;
    int _splashCount = 0;
    std::shared_ptr<rt::Image> _splashImage;
    std::shared_ptr<rt::Tween> _splashTween;
    std::shared_ptr<rt::DelayedCall> _splashCall;
    std::shared_ptr<LoginScene> _loginScene;
    rt::ScopedListener _sceneBuilt;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace engine
