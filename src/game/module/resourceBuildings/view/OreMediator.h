#pragma once

#include <string>

#include "game/module/noob/interfaces/INoob.h"
#include "game/module/resourceBuildings/view/ResourceBuildingMediator.h"

namespace game {

// The ore mill's panel, which serves the tutorial's upgrade step: every
// upgrade action, tapped or done by the tutorial, reports the step after
// the base has acted (the tutorial moves on only when it is its step).
class OreMediator : public ResourceBuildingMediator, public INoob {
public:
    static constexpr const char* NOOB_STEP = "step_802";

    OreMediator();

    void onClickUpHandler() override;

    std::string noobId() const override { return NOOB_STEP; }
    bool startStep(const std::string& style) override;
    void doStep() override { onClickUpHandler(); }
    bool isPanel() const override { return true; }

    void dipsose() override;

protected:
    void initialize() override;
};

}  // namespace game
