#pragma once

namespace game {

// The item-use panels that the building panels and the queue strip open
// through their opener hooks (`BuildingPanelOpeners`): the speed-up items of
// a job, the goods of a resource and the shop's goods of a missing item.
class ItemPanels {
public:
    // Once at start-up; again is harmless.
    static void registerPanels();
};

}  // namespace game
