/*
 * Declares the pop-up for an ally's city, which is both a map pop-up and a receiver of the market
 * answer. The base class drives it through the virtual initRender, doLayout and onRespondHandler,
 * while updateMarketExist continues what onHelp began.
 */
#pragma once

#include <memory>

#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IMarketExist.h"
#include "game/module/map/country/view/buildUI/MapBuildDataRender.h"

namespace game {

// The pop-up of an ally's city: resource help (after the market check),
// profile and reinforcement.
class MapBuildAllianceRender : public MapBuildDataRender, public IMarketExist {
public:
    static constexpr const char* ID = "MapBuildAllianceRender";

    MapBuildAllianceRender();

    void onCollect() override;
    void onRespondHandler(const std::shared_ptr<MapBuildDataReceiveVo>& detail) override;
    void updateMarketExist() override;
    void dispose() override;

    void onHelp();
    void onProfile();
    void onReinforce();

    const std::shared_ptr<OperationButton>& helpBtn() const { return _helpBtn; }
    const std::shared_ptr<GreenButton>& profileBtn() const { return _profileBtn; }
    const std::shared_ptr<OperationButton>& reinforceBtn() const { return _reinforceBtn; }

protected:
    void initRender() override;
    void doLayout() override;

private:
    void storeTradeMarch() const;

    // The three buttons are null until initRender has run, and doLayout can be called before that.
    std::shared_ptr<OperationButton> _helpBtn;
    std::shared_ptr<GreenButton> _profileBtn;
    std::shared_ptr<OperationButton> _reinforceBtn;
    // Made at the end of initRender and reset in dispose, so it spans the time in which the
    // buttons exist and the pop-up is live.
    InterFaceRegistration _registration;
};

}  // namespace game
