#pragma once

namespace game {

// The generals' requests.
class GeneralNetLogic {
public:
    // The generals list (5139 action 1).
    static void queryGeneralList();
};

}  // namespace game
