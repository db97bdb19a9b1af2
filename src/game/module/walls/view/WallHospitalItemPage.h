#pragma once

#include "game/module/hospital/view/HospitalFeeBlock.h"

namespace game {

// The repair tab's header over the damaged traps: the hospital's fee block in
// its banner form, or as a bare strip beside the tabs on short stages.
class WallHospitalItemPage : public HospitalFeeBlock {
public:
    using HospitalFeeBlock::HospitalFeeBlock;
};

}  // namespace game
