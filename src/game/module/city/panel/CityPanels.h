#pragma once

namespace game {

// The city's building panels, registered with the panel makers of a tapped
// slot (`BuildingPanels`): the choice of a building for an empty plot and
// the common building panel for every building type whose feature has not
// put its own panel there (a feature's later maker replaces it). A tap on a
// city slot reaches them through `CityLogic::showBuildUi`.
class CityPanels {
public:
    // Once at start-up; again is harmless.
    static void registerPanels();
};

}  // namespace game
