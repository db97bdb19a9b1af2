#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/customUI/Skin/BuildingBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IWallCureBuildArmy.h"
#include "game/interfaces/IWallCureRepair.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTabButtonPage;
}

namespace rt {
class Image;
}

namespace game {

class ButtonProgress;
class ProgressTabButton;
class TimeQueueVo;
class WallsHospitalPage;
class WallsPage;

// The wall's panel view under the building band: the traps tab and the
// repair tab, each button with a bar of its count against the wall's trap
// capacity. While traps are trained, a bar with cancel and speed-up stands
// on a header above the tabs.
//
// A short room (where the header and the tabs would leave no row of tiles)
// takes the compact layout: small tabs in the top-left corner, the pages
// under them, and the strip right of the tabs for the page's top parts:
// the training bar on the traps tab, the fee block on the repair tab.
class WallsSkin : public BuildingBaseSkin, public IWallCureBuildArmy, public IWallCureRepair {
public:
    static constexpr double TAB_HEIGHT = 100;
    static constexpr double POPUP_HEIGHT = 400;
    static constexpr int TRAPS_TAB = 0;
    static constexpr int REPAIR_TAB = 1;
    static constexpr double COMPACT_TAB_WIDTH = 120;

    WallsSkin();
    ~WallsSkin() override;

    void setBuildType(uint32_t value) { _buildType = value; }
    void setBuildLevel(uint32_t value) { _buildLevel = value; }
    uint32_t buildLevel() const { return _buildLevel; }
    void setBuildingLevel(uint32_t level) override;

    // The training bar for the trap training job; set again when shown.
    void showProgress(const std::shared_ptr<const TimeQueueVo>& queue);
    // Takes the training bar down; without one only gives the pages their full height.
    void onOverHandler();
    void showHospitalProgress(const std::shared_ptr<const TimeQueueVo>& queue);
    void overHospitalProgress();

    void update() override;
    void updateWall(int32_t type) override;
    void onHelp() override;

    // A trap tile of the traps tab: the training pop-up up to the free room.
    void onTrapTap(uint32_t armyId);

    const std::shared_ptr<ProgressTabButton>& trapsTab() const { return _trapsTab; }
    const std::shared_ptr<ProgressTabButton>& repairTab() const { return _repairTab; }
    const std::shared_ptr<engine::JTabButtonPage>& tabs() const { return _tabs; }
    const std::shared_ptr<WallsPage>& trapsPage() const { return _trapsPage; }
    const std::shared_ptr<WallsHospitalPage>& repairPage() const { return _repairPage; }
    const std::unique_ptr<ButtonProgress>& progress() const { return _progress; }
    bool repairSelected() const;
    bool compact() const { return _compact; }

    void dispose() override;

protected:
    void initialize() override;

private:
    void onTabChange();
    void placeTabs();
    // Takes the bar and its header down; false when none was shown.
    bool removeTrainingBar();
    void onCancel();
    void onSpeedUp();

    std::shared_ptr<ProgressTabButton> _trapsTab;
    std::shared_ptr<ProgressTabButton> _repairTab;
    std::shared_ptr<engine::JTabButtonPage> _tabs;
    std::shared_ptr<WallsPage> _trapsPage;
    std::shared_ptr<WallsHospitalPage> _repairPage;
    std::shared_ptr<rt::Image> _header;
    std::unique_ptr<ButtonProgress> _progress;
    bool _compact = false;
    double _stripX = 0;
    uint32_t _buildType = 0;
    uint32_t _buildLevel = 0;
    rt::ScopedListener _tabListener;
    rt::ScopedListener _tapListener;
    InterFaceRegistration _registration;
};

}  // namespace game
