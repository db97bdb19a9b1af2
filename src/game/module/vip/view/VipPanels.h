#pragma once

namespace game {

// Sets the VIP rules' way of showing the level-up pop-up.
class VipPanels {
public:
    // Once at start-up; again is harmless.
    static void registerPanels();
};

}  // namespace game
