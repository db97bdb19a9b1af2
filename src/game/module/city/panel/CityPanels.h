#pragma once

#include <cstdint>
#include <memory>

namespace engine {
class Mediator;
}

namespace game {

class BuildDataVo;

// The city's building panels, registered with the panel makers of a tapped
// slot (`BuildingPanels`): the choice of a building for an empty plot, and
// the common building panel for every building type whose feature has not
// put its own panel there (a feature's later maker replaces it).
class CityPanels {
public:
    // Once at start-up; again is harmless.
    static void registerPanels();

    // The panel of a building's record (its feature's, else the common one),
    // opened by "add_panel"; a plot's record opens the choice of a building.
    // What the city scene calls for a tap; nothing for no record.
    static void openForRecord(BuildDataVo* record);
};

}  // namespace game
