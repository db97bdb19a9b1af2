#pragma once

#include <memory>

#include "game/module/map/country/view/buildUI/MapBuildNullRender.h"

namespace game {

// A city without alliance seen by an alliance officer: the foreign city's
// actions and an invitation into the own alliance.
class MapBuildInviteRender : public MapBuildNullRender {
public:
    MapBuildInviteRender();
    ~MapBuildInviteRender() override;

    void onInvite();
    const std::shared_ptr<OperationButton>& inviteBtn() const { return _inviteBtn; }

protected:
    void initRender() override;
    void doLayout() override;

private:
    std::shared_ptr<OperationButton> _inviteBtn;
};

// A city in an alliance seen by a player without one: the foreign city's
// actions and an application to the target's alliance.
class MapBuildApplyRender : public MapBuildNullRender {
public:
    MapBuildApplyRender();
    ~MapBuildApplyRender() override;

    void onRespondHandler(const std::shared_ptr<MapBuildDataReceiveVo>& detail) override;
    void onApply();
    const std::shared_ptr<OperationButton>& applyBtn() const { return _applyBtn; }

protected:
    void initRender() override;
    void doLayout() override;

private:
    std::shared_ptr<OperationButton> _applyBtn;
};

}  // namespace game
