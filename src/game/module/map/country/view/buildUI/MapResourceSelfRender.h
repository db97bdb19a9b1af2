/*
 * Declares a resource pop-up that redraws two bars from one shared count. The replies and the
 * timer handler change that count, and the private helpers turn it into bar values and labels.
 */
#pragma once

#include <memory>

#include "game/module/map/country/logic/ResourceGatherCount.h"
#include "game/module/map/country/view/buildUI/MapResourceDataRender.h"

namespace game {

class GreenButton;
class ProgressTime;

// The pop-up of a point the player's own march gathers: the live count on
// a bar (and the fraction of the next unit on gold), info and recall.
class MapResourceSelfRender : public MapResourceDataRender {
public:
    static constexpr const char* NAME = "MapResourceSelfRender";
    static constexpr double BAR_WIDTH = 420;
    // Also sets how far the note and the parts below it are pushed down, so a new height moves the
    // layout with it.
    static constexpr double BAR_HEIGHT = 24;

    MapResourceSelfRender();
    ~MapResourceSelfRender() override;

    void showRender(const std::any& data) override;
    void onRespondHandler(const std::shared_ptr<MapResourceDataReceiveVo>& detail) override;
    void onTimeUpHandler() override;

    void onInfo();
    void onRecall();
    const ResourceGatherCount& gathering() const { return _count; }
    const std::shared_ptr<ProgressTime>& mProgress() const { return _progress; }
    const std::shared_ptr<ProgressTime>& mProgress2() const { return _progress2; }
    const std::shared_ptr<GreenButton>& infoBtn() const { return _infoBtn; }
    const std::shared_ptr<OperationButton>& recallBtn() const { return _recallBtn; }

protected:
    void initRender() override;
    void layout() override;

private:
    void showCount();
    // Takes the label each time because setting the progress replaces the bar's text.
    static void showBar(ProgressTime& bar, double progress, const std::string& label);

    // Source of both bars and the amount left; advanced only while playing.
    ResourceGatherCount _count;
    std::shared_ptr<ProgressTime> _progress;
    // Built for each point but made visible on gold alone.
    std::shared_ptr<ProgressTime> _progress2;
    std::shared_ptr<GreenButton> _infoBtn;
    // Null until initRender has built the buttons; layout() relies on this.
    std::shared_ptr<OperationButton> _recallBtn;
};

}  // namespace game
