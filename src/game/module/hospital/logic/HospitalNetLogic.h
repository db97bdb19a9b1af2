#pragma once

namespace game {

// The hospital's requests.
class HospitalNetLogic {
public:
    // The wounded troops (5091 action 1, empty list).
    static void pushHurtArmy();
};

}  // namespace game
