#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Mediator;
}

namespace game {

class BuildDataVo;

// The panels that a tap on a city slot opens, by the class name that
// `BuildType::getClass` gives the slot's type ("BuildBuildingMediator" for
// an empty plot). Each panel's feature adds its maker; a name without a
// maker opens nothing.
class BuildingPanels {
public:
    // The choice of a building for an empty plot.
    static constexpr const char* PLOT_PANEL = "BuildBuildingMediator";

    // Makes the panel for the tapped slot's type and its record (null when
    // the slot has none) and applies them: a building panel takes the
    // record as its `buildingData`, the plot panel the type as its `buildingType`.
    using Maker = std::function<std::shared_ptr<engine::Mediator>(uint32_t type, BuildDataVo* record)>;

    // A later maker for a name replaces the earlier one.
    static void add(const std::string& className, Maker maker);
    static bool has(std::string_view className);
    // The panel made for that name, or null without a maker.
    static std::shared_ptr<engine::Mediator> make(std::string_view className, uint32_t type,
                                                  BuildDataVo* record);

    static void resetForTests();
};

}  // namespace game
