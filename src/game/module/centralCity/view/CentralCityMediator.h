#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/module/city/panel/BuildingMediator.h"
#include "game/module/noob/interfaces/INoob.h"

namespace game {

class CentralCitySkin;

// The city hall's building panel: the common building panel over
// `CentralCitySkin`. The city hall cannot be demolished, so its red button
// works only while a job runs on it (as that job's cancel). It serves the
// tutorial's step 9, the upgrade button.
class CentralCityMediator : public BuildingMediator, public INoob {
public:
    static constexpr const char* NOOB_STEP = "step_9";

    CentralCityMediator();
    explicit CentralCityMediator(std::shared_ptr<CentralCitySkin> view);

    void setBuildingData(BuildDataVo* value) override;
    void setBuildingLevel(uint32_t value) override;
    void setBuildingType(uint32_t value) override;
    void onClickUpHandler() override;
    const std::shared_ptr<CentralCitySkin>& cityView() const { return _cityView; }

    std::string noobId() const override { return NOOB_STEP; }
    bool startStep(const std::string& style) override;
    void doStep() override { onClickUpHandler(); }
    bool isPanel() const override { return true; }

    // Puts the panel among the panels a tapped city slot opens.
    static void registerPanel();

    void dipsose() override;

protected:
    void initialize() override;

private:
    std::shared_ptr<CentralCitySkin> _cityView;
};

}  // namespace game
