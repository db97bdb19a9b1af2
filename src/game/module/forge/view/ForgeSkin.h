#pragma once

#include <cstdint>
#include <memory>

#include "game/customUI/Skin/BuildingBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/forge/interfaces/IForge.h"

namespace game {

class ButtonProgress;
class ForgePage;
class TimeQueueVo;

// The forge's panel view under the building band: the menu of the forge
// window's four pages and, while a forging job (queue type 6) runs, a bar
// above it with the job's countdown, cancel and speed-up. The bar is made on
// its first showing and kept for the panel's life.
class ForgeSkin : public BuildingBaseSkin, public IForge {
public:
    static constexpr double MENU_TOP = 20;
    // The menu's height less than the content area's.
    static constexpr double MENU_SHORTENING = 40;
    // The strip the bar stands in, and the menu's place below the bar's top.
    static constexpr double BAR_STRIP = 60;
    static constexpr double BAR_SIDE = 20;
    static constexpr int BAR_ICON_PADDING = 15;
    static constexpr uint32_t TUTORIAL_STEP = 700;
    static constexpr const char* CANCEL_NAME = "forgeCancelButton";
    static constexpr const char* SPEED_UP_NAME = "forgeSpeedUpButton";

    ForgeSkin();
    ~ForgeSkin() override;

    // Shows the bar for the job, or refreshes its countdown when shown already.
    void showProgress(const std::shared_ptr<const TimeQueueVo>& job);
    // Hides the bar and stops its countdown; nothing when it is hidden.
    void onOverHandler();
    void onHelp() override;
    void updateForge() override {}
    void setBuildLevel(uint32_t value) { _buildLevel = value; }
    void setBuildType(uint32_t value) { _buildType = value; }

    // What the bar's buttons do, for the job listed at the moment.
    void onSpeedUp();
    void onCancel();

    bool barShown() const { return _barShown; }
    const std::unique_ptr<ButtonProgress>& bar() const { return _bar; }
    const std::shared_ptr<ForgePage>& menu() const { return _menu; }

    void dispose() override;

protected:
    void initialize() override;

private:
    double menuHeight() const;
    // Puts the menu's top at `top`, its end where it is at `MENU_TOP`.
    void placeMenu(double top);

    std::shared_ptr<ForgePage> _menu;
    std::unique_ptr<ButtonProgress> _bar;
    bool _barShown = false;
    uint32_t _buildLevel = 0;
    uint32_t _buildType = 0;
    InterFaceRegistration _registration;
};

}  // namespace game
