#pragma once

#include <cstdint>
#include <memory>

#include "game/customUI/mediator/PanelMediator.h"
#include "game/module/city/panel/BuildBuilding.h"
#include "game/module/noob/interfaces/INoob.h"

namespace engine {
class JOpenListItem;
}

namespace game {

// The panel that a tap on an empty plot opens: the building types that may
// be put there; a row opens the build panel of its type at level 1.
class BuildBuildingMediator : public PanelMediator, public INoob {
public:
    // The type whose row glows when it is shown next; 0 for none. The city
    // layer sets it when it points the player at a type.
    static inline uint32_t SHINE = 0;

    BuildBuildingMediator();

    void setBuildingType(uint32_t plotType);
    const std::shared_ptr<BuildBuilding>& buildingView() const { return _skin; }

    void dipsose() override;

    // The tutorial's build-a-building step: the list's first row.
    std::string noobId() const override { return "step_4"; }
    bool startStep(const std::string& style) override;
    void doStep() override;
    bool isPanel() const override { return true; }

protected:
    void initialize() override;

private:
    explicit BuildBuildingMediator(std::shared_ptr<BuildBuilding> skin);
    std::shared_ptr<engine::JOpenListItem> firstRow() const;

    std::shared_ptr<BuildBuilding> _skin;
};

}  // namespace game
