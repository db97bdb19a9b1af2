#pragma once

#include <cstdint>
#include <vector>

#include "game/net/core/UInt64.h"

namespace game {

// One piece of equipment.
class EquipInfoVo {
public:
    static constexpr uint32_t STATE_BAG = 0;
    static constexpr uint32_t STATE_WORN = 1;
    static constexpr uint32_t GEM_SLOTS = 4;

    UInt64 i64ID;              // its decimal text is the piece's key
    uint32_t idEquipType = 0;  // the "equipment" key; / 10000 is the slot (11 to 17)
    uint32_t nAmount = 0;
    uint32_t nEndTime = 0;  // end of its lifespan, server seconds; 0 for none
    uint32_t nStar = 0;
    uint32_t nState = 0;            // 1 worn by the hero, 0 in the bag
    std::vector<int32_t> nGemType;  // gem item type per hole (GEM_SLOTS of them), 0 for an empty hole

    uint32_t slot() const { return idEquipType / 10000; }

    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.i64("i64ID", vo.i64ID).n("idEquipType", vo.idEquipType).n("nAmount", vo.nAmount);
        f.n("nEndTime", vo.nEndTime).n("nStar", vo.nStar).n("nState", vo.nState);
        f.counted("nGemType", vo.nGemType, GEM_SLOTS, [](auto& e, auto& gem) { e.n("", gem); });
    }
};

}  // namespace game
