#pragma once

namespace game {

// The marketplace's request.
class MarketPlaceNetLogic {
public:
    // 5106 after emptying the member store: the members to send marches to.
    static void getMarkList();
};

}  // namespace game
