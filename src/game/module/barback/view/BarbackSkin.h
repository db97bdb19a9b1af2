#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/customUI/Skin/BuildingBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IBarback.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTabButtonPage;
}

namespace rt {
class Image;
}

namespace game {

class BarbackTabPage;
class BarbackTacticalTabPage;
class ButtonProgress;
class TabButton;
class TimeQueueVo;

// The barracks' panel view under the building band: the normal and the
// tactical troop tabs, labelled with the troops held of each kind, and over
// them up to two running training jobs, each a bar with cancel and speed-up
// on a header strip (the second strip overlaps the first by 10). A tile tap
// opens the training pop-up at the training limit.
//
// A short room, where two strips would leave no row of tiles, takes the
// compact layout: the tab buttons in a column at the left, the pages right
// of them, and the bars side by side on one strip over the pages.
class BarbackSkin : public BuildingBaseSkin, public IBarback {
public:
    static constexpr double TAB_HEIGHT = 60;
    static constexpr double POPUP_HEIGHT = 400;
    static constexpr double STRIP_OVERLAP = 10;
    static constexpr size_t MAX_BARS = 2;
    // A row of tiles with their names.
    static constexpr double MIN_PAGE_HEIGHT = 140;
    static constexpr double COMPACT_TAB_WIDTH = 120;

    BarbackSkin();
    ~BarbackSkin() override;

    void setBuildType(uint32_t value) { _buildType = value; }
    void setBuildLevel(uint32_t value) { _buildLevel = value; }

    // The counts of both tabs and their labels.
    void update() override;
    // The first `count` jobs (at most two) on their bars.
    void showProgress(size_t count, const std::vector<std::shared_ptr<const TimeQueueVo>>& jobs);
    // No job: the strips and bars go, the tabs take the whole room.
    void onOverHandler();
    void onHelp() override;
    // A troop tile: the training pop-up of that type.
    void onTileTap(uint32_t armyId);
    // A bar's buttons; nothing on a bar without a job.
    void onCancel(size_t bar);
    void onSpeedUp(size_t bar);

    const std::shared_ptr<engine::JTabButtonPage>& tabs() const { return _tabs; }
    const std::shared_ptr<BarbackTabPage>& normalPage() const { return _normal; }
    const std::shared_ptr<BarbackTacticalTabPage>& tacticalPage() const { return _tactical; }
    const std::array<std::shared_ptr<TabButton>, 2>& tabButtons() const { return _tabButtons; }
    const std::array<std::unique_ptr<ButtonProgress>, MAX_BARS>& bars() const { return _bars; }
    size_t barsShown() const { return _shown; }
    // The pages' height without bars, and one strip's.
    double fullPageHeight() const { return _fullPageHeight; }
    double stripHeight() const { return _stripHeight; }
    bool compact() const { return _compact; }

    void dispose() override;

protected:
    void initialize() override;

private:
    void ensureBar(size_t index);
    void removeBar(size_t index);
    void layoutForBars(size_t count);

    std::shared_ptr<engine::JTabButtonPage> _tabs;
    std::array<std::shared_ptr<TabButton>, 2> _tabButtons;
    std::shared_ptr<BarbackTabPage> _normal;
    std::shared_ptr<BarbackTacticalTabPage> _tactical;
    std::array<std::unique_ptr<ButtonProgress>, MAX_BARS> _bars;
    std::array<std::shared_ptr<rt::Image>, MAX_BARS> _strips;
    size_t _shown = 0;
    double _pageWidth = 0;
    double _fullPageHeight = 0;
    double _stripHeight = 0;
    // The compact layout: the pages' left edge within the tab control.
    bool _compact = false;
    double _pageX = 0;
    uint32_t _buildType = 0;
    uint32_t _buildLevel = 0;
    rt::ScopedListener _tapListener;
    InterFaceRegistration _registration;
};

}  // namespace game
