#pragma once

namespace game {

// The top-effect page's request.
class GodWeaponNetLogic {
public:
    // 5233 action 1: the special items of the ranking leaders.
    static void quark();
};

}  // namespace game
