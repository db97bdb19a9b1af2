// The generals' requests byte for byte: every general-info action with its
// three 64-bit fields (0 where it has no use for them), the roster query and
// the hold-on small actions.

#include "game/module/general/logic/GeneralNetLogic.h"
#include "game/net/support/RequestFrames.h"

namespace {

using game::GeneralNetLogic;
using game::UInt64;
using nettest::Bytes;
using nettest::WireBytes;

class GeneralRequestsTest : public nettest::RequestFrames {};

// A 5138 body: the action, the type, the three 64-bit fields as (low, high)
// pairs, the record's zero words, then data 1.
Bytes info(uint32_t action, uint32_t type, std::pair<uint32_t, uint32_t> general,
           std::pair<uint32_t, uint32_t> owner, uint32_t data1, std::pair<uint32_t, uint32_t> item) {
    return WireBytes()
        .u16(action)
        .u16(0)
        .u32(type)
        .u64(general.first, general.second)
        .u64(owner.first, owner.second)
        .zeros(2 + 2 + 4 + 4 + 2 + 2)
        .u32(data1)
        .u64(item.first, item.second);
}

TEST_F(GeneralRequestsTest, EveryGeneralInfoActionFillsItsThreeWideFields) {
    const UInt64 general(0x501, 0x9);
    GeneralNetLogic::queryGeneral(77, general);
    GeneralNetLogic::composeGeneral(104);
    GeneralNetLogic::decomposeGeneral(general);
    GeneralNetLogic::rewardGeneral(general, 3000);
    GeneralNetLogic::defenseGeneral(general);
    GeneralNetLogic::addExpGeneral(general, UInt64(60, 2), 5);
    GeneralNetLogic::starLevUpGeneral(general);
    GeneralNetLogic::delGeneralList(general);
    const std::pair<uint32_t, uint32_t> none{0, 0}, id{0x501, 0x9};
    expectFrames({
        {5138, info(1, 0, id, {77, 0}, 0, none)},
        {5138, info(2, 104, none, none, 0, none)},
        {5138, info(3, 0, id, none, 0, none)},
        {5138, info(5, 0, id, none, 3000, none)},
        {5138, info(6, 0, id, none, 0, none)},
        {5138, info(7, 0, id, none, 5, {60, 2})},
        {5138, info(8, 0, id, none, 0, none)},
        {5138, info(9, 0, id, none, 0, none)},
    });
}

TEST_F(GeneralRequestsTest, TheRosterQueryAndTheHoldOnCarryOnlyTheirAction) {
    GeneralNetLogic::queryGeneralList();
    GeneralNetLogic::holdOn();
    GeneralNetLogic::cancelHoldOn();
    expectFrames({{5139, WireBytes().u16(1).u16(0).u32(0).u16(0).u16(0)},
                  {5008, WireBytes().u16(16).u16(0).u32(0)},
                  {5008, WireBytes().u16(17).u16(0).u32(0)}});
}

}  // namespace
