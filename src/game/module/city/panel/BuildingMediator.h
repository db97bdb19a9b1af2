#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/customUI/mediator/PanelMediator.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

class BuildDataVo;
class BuildingBaseSkin;
class TimeQueueVo;

// The controller every building panel shares. It shows the building record
// it is given (the city state's own record, never a copy) and follows it
// while open: "cityBuildUpdateInfo" of its slot re-applies the slot's
// record (a slot that became a plot closes the panel), and
// "main_time_queue_update" redraws the building's own job. The left button
// demolishes an idle building and cancels a running job; the right one
// opens the build and upgrade panel of an idle building and speeds a
// running job up.
//
// Openers: make the panel, set `buildingData`, dispatch "add_panel" with it.
class BuildingMediator : public PanelMediator {
public:
    // The demolition item and the shop that sells it.
    static constexpr uint32_t BUILDING_DESTROY_ITEM = 700036;
    static constexpr uint32_t DESTROY_SHOP = 1001;
    // The item panel's sort of speed-up items.
    static constexpr uint32_t SPEED_UP_ITEM_SORT = 201;

    // Makes the plain base view on the panel frame.
    BuildingMediator();
    explicit BuildingMediator(std::shared_ptr<BuildingBaseSkin> view);

    virtual void onClickDispHandler();
    virtual void onClickUpHandler();
    virtual void setBuildingData(BuildDataVo* value);
    BuildDataVo* buildingData() const { return _buildingData; }
    // Draws the building's own job on the time bar.
    virtual void updateProgress();
    virtual void setBuildingLevel(uint32_t value);
    uint32_t buildingLevel() const { return _buildingLevel; }
    virtual void setBuildingType(uint32_t value);
    uint32_t buildingType() const { return _buildingType; }
    // The speed-up kind last shown on the right button (0 until the first frame after a record).
    uint32_t oldType() const { return _oldType; }

    const std::shared_ptr<BuildingBaseSkin>& buildingView() const { return _buildingView; }

    void dipsose() override;

protected:
    void initialize() override;
    // The building's own job: its queue record of type 1.
    std::shared_ptr<TimeQueueVo> buildingJob() const;
    // The demolition dialog of the shown type and level.
    void showDestroyAlert();
    void closeSelf();

    uint32_t _buildingType = 0;
    uint32_t _buildingLevel = 0;
    BuildDataVo* _buildingData = nullptr;
    std::shared_ptr<BuildingBaseSkin> _buildingView;

private:
    void onBuildUpdate(const std::any& data);
    void onProgressFrame(double remaining);

    uint32_t _baseTWidth = 150;
    uint32_t _oldType = 0;
    bool _wired = false;
    rt::ScopedListener _upListener;
    rt::ScopedListener _dispListener;
    std::vector<rt::ScopedListener> _busListeners;
};

}  // namespace game
