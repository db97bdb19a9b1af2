#pragma once

#include "game/module/hospital/view/HospitalFeeBlock.h"

namespace game {

// The repair tab's fee block: the hospital's, over the damaged traps.
class WallHospitalItemPage : public HospitalFeeBlock {
public:
    using HospitalFeeBlock::HospitalFeeBlock;
};

}  // namespace game
