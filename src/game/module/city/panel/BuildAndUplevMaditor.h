#pragma once

#include <cstdint>
#include <memory>

#include "game/module/city/panel/BuildingMediator.h"
#include "game/module/noob/interfaces/INoob.h"

namespace game {

class BuildAndUplevSkin;

// The panel that starts a building job: a new building of a type on the
// plot `CityData::currentIndex` (build mode: no record, target level 1) or
// the next level of an idle building (upgrade mode), optionally every level
// up to the highest the city has of the type. The normal button starts the
// timed job, the instant one completes it for gold; either closes all
// panels once it has sent.
//
// Openers: upgrade: set `buildingData` to the building's record; build:
// set `buildingType` to the type, then `buildingLevel` to 1.
class BuildAndUplevMaditor : public BuildingMediator, public INoob {
public:
    BuildAndUplevMaditor();

    // A plot's record is ignored; a building's takes the panel to its next level.
    void setBuildingData(BuildDataVo* value) override;
    void setBuildingType(uint32_t value) override;
    void setBuildingLevel(uint32_t value) override;
    bool isUplev() const { return _isUplev; }
    void setIsUplev(bool value);
    // The normal button.
    void onClickUpHandler() override;
    // The instant button.
    void onClickDispHandler() override;

    const std::shared_ptr<BuildAndUplevSkin>& skinView() const { return _skin; }

    void dipsose() override;

    // The tutorial's build (5), city hall (10) and one-key (803, 804) steps.
    std::string noobId() const override;
    bool startStep(const std::string& style) override;
    void doStep() override { onClickUpHandler(); }
    bool isPanel() const override { return true; }

protected:
    void initialize() override;

private:
    explicit BuildAndUplevMaditor(std::shared_ptr<BuildAndUplevSkin> skin);

    std::shared_ptr<BuildAndUplevSkin> _skin;
    bool _isUplev = false;
};

}  // namespace game
