#pragma once

#include <memory>

#include "engine/scene/LoginScene.h"
#include "runtime/geom/Rectangle.h"

namespace engine {
class JTextField;
}

namespace game {

// The start-up loading screen: the start-up scene with the game's
// background, the channel's logo and the gauge, and a version text in the
// bottom right corner. The version text lies on the stage itself, above the
// app's root, so that it stays above every layer (dialogs and curtain
// included) until it is hidden. Made once, never released; only shown and hidden.
class LoginLoading : public engine::LoginScene {
public:
    static constexpr const char* BACKGROUND = "/assets/LoginBg.jpg";
    static constexpr const char* GAUGE = "/assets/GaugeSkin.png";
    static constexpr const char* GAUGE_BACKGROUND = "/assets/GaugeBgSkin.png";
    static constexpr double LOGO_MARGIN_X = 24;
    static constexpr double LOGO_Y = 32;
    static constexpr double GAUGE_BAR_MARGIN = 35;

    // Made on first use; queues its four images then.
    static const std::shared_ptr<LoginLoading>& getInstance();
    // Hides the loading scene when one has been made and is showing.
    static void hideIfShown();
    static void resetForTests();

    // Callers hide it when the login screen goes.
    const std::shared_ptr<engine::JTextField>& versionTxt() const { return _versionTxt; }
    // The layout box of the version text (not drawn).
    const rt::Rectangle& versionBox() const { return _box; }

    // Runs once the four images have loaded.
    void initialize() override;
    // "[V.<app version>][<Resource>.<Update>.<Cfg>]" of the update memo ("[0.0.0]" without one).
    void showVersion();
    // `showVersion` of the loading scene, when there is one.
    static void refreshVersion();
    // Lets the updater redraw the version numbers (PusherFecade::versionChanged).
    static void enrollWithPusher();
    // Shows the gauge and lifts it and the version text above a bottom bar `barHeight` high.
    void showVersionPoint(double barHeight);

    LoginLoading();

private:
    void putOnStage();
    void centreText();

    std::shared_ptr<engine::JTextField> _versionTxt;
    rt::Rectangle _box;
};

}  // namespace game
