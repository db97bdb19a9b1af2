#pragma once

namespace game {

// The forge's requests.
class ForgeNetLogic {
public:
    // The equipment list (5032 action 1, no equipment listed).
    static void equipList();
};

}  // namespace game
