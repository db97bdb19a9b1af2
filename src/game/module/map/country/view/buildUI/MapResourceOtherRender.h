/*
 * Declares a resource pop-up with its own running count, fed by server replies and advanced by the
 * timer handler, so the amount left can change without a new request for each step.
 */
#pragma once

#include <memory>

#include "game/module/map/country/logic/ResourceGatherCount.h"
#include "game/module/map/country/view/buildUI/MapResourceDataRender.h"

namespace game {

class GreenButton;

// The pop-up of a point another player gathers: the live amount left, the
// holder's profile, scout, info and attack.
class MapResourceOtherRender : public MapResourceDataRender {
public:
    static constexpr const char* NAME = "MapResourceOtherRender";

    MapResourceOtherRender();
    ~MapResourceOtherRender() override;

    void showRender(const std::any& data) override;
    // Restarts the count from the reply, after checking that the reply belongs to this pop-up.
    void onRespondHandler(const std::shared_ptr<MapResourceDataReceiveVo>& detail) override;
    // Does nothing unless the count is playing.
    void onTimeUpHandler() override;

    void onProfile();
    void onScout();
    void onInfo();
    void onAttack();
    const ResourceGatherCount& gathering() const { return _count; }
    const std::shared_ptr<GreenButton>& profileBtn() const { return _profileBtn; }
    const std::shared_ptr<OperationButton>& scoutBtn() const { return _scoutBtn; }
    const std::shared_ptr<GreenButton>& infoBtn() const { return _infoBtn; }
    const std::shared_ptr<OperationButton>& attackBtn() const { return _attackBtn; }

protected:
    void initRender() override;
    void layout() override;

private:
    // Held by value, so it lives and ends with the pop-up and needs no cleanup of its own.
    ResourceGatherCount _count;
    std::shared_ptr<GreenButton> _profileBtn;
    std::shared_ptr<OperationButton> _scoutBtn;
    std::shared_ptr<GreenButton> _infoBtn;
    // Created last in initRender; layout() reads null as "buttons not built yet".
    std::shared_ptr<OperationButton> _attackBtn;
};

}  // namespace game
