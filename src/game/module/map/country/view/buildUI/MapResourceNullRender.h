/*
 * Joins a resource pop-up with the INoob interface, so that the object showing the gather button
 * is also the one the tutorial asks to point at it.
 */
#pragma once

#include <memory>
#include <string>

#include "game/module/map/country/view/buildUI/MapResourceDataRender.h"
#include "game/module/noob/interfaces/INoob.h"

namespace game {

// The pop-up of a free resource point: info and gather; the tutorial points
// at gather on its step 301.
class MapResourceNullRender : public MapResourceDataRender, public INoob {
public:
    static constexpr const char* NAME = "MapResourceNullRender";
    static constexpr const char* NOOB_STEP = "step_301";

    MapResourceNullRender();
    ~MapResourceNullRender() override;

    void showRender(const std::any& data) override;
    void dispose() override;

    // Same string that onGather passes to finishStep; the two must stay equal for the step to end.
    std::string noobId() const override { return NOOB_STEP; }
    bool startStep(const std::string& style) override;
    // Empty because the step is finished by the tap itself, in onGather.
    void doStep() override {}
    bool isPanel() const override { return true; }

    void onInfo();
    void onGather();
    const std::shared_ptr<OperationButton>& infoBtn() const { return _infoBtn; }
    const std::shared_ptr<OperationButton>& gatherBtn() const { return _gatherBtn; }

protected:
    void initRender() override;
    void layout() override;

private:
    std::shared_ptr<OperationButton> _infoBtn;
    std::shared_ptr<OperationButton> _gatherBtn;
    // True while registered with NoobManager; it decides whether a remove is due.
    bool _noob = false;
};

}  // namespace game
