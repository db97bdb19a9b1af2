#pragma once

#include <cstdint>
#include <memory>

#include "game/module/city/panel/BuildingMediator.h"

namespace game {

class ResourceBuildingSkin;
struct ResourceKind;

// The building panel of a farm, wood, stone or ore mill or manor: each
// level set (on opening and whenever the city reports the building changed)
// refills the figures page.
class ResourceBuildingMediator : public BuildingMediator {
public:
    explicit ResourceBuildingMediator(const ResourceKind& kind);

    void setBuildingLevel(uint32_t value) override;
    void setBuildingType(uint32_t value) override;
    const std::shared_ptr<ResourceBuildingSkin>& resourceView() const { return _resourceView; }

    // Puts the five panels among the panels a tapped city slot opens (the
    // ore mill's with its tutorial step).
    static void registerPanels();

    void dipsose() override;

protected:
    explicit ResourceBuildingMediator(std::shared_ptr<ResourceBuildingSkin> view);

private:
    std::shared_ptr<ResourceBuildingSkin> _resourceView;
};

}  // namespace game
