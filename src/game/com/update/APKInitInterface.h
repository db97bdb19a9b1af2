/*
 * Issues the init call, without arguments, through the context BaseInterface holds.
 */
#pragma once

#include "game/com/update/BaseInterface.h"

namespace game {

// "ane_init".
class APKInitInterface : public BaseInterface {
public:
    using BaseInterface::BaseInterface;
    void init() { call(ANE_INIT); }
};

}  // namespace game
