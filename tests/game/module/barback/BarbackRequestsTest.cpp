// The barracks' army requests: train, train at once and disband each carry
// exactly one entry, also for 0 units.

#include "game/module/barback/logic/BarbackNetLogic.h"
#include "game/net/support/RequestFrames.h"

namespace {

using nettest::WireBytes;

class BarbackRequestsTest : public nettest::RequestFrames {};

TEST_F(BarbackRequestsTest, EachArmyRequestCarriesOneEntryOfTypeAndNumber) {
    game::BarbackNetLogic::trainingArmy(3, 250);
    game::BarbackNetLogic::trainingArmyImmediately(5, 0);
    game::BarbackNetLogic::disbandArmy(70001, 12);
    auto body = [](uint32_t action, uint32_t type, uint32_t number) {
        return WireBytes().u16(action).u16(0).u32(1).u32(type).u32(number).bytes();
    };
    expectFrames({{5086, body(2, 3, 250)}, {5086, body(3, 5, 0)}, {5086, body(5, 70001, 12)}});
}

}  // namespace
