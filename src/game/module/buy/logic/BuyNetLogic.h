#pragma once

// The recharge requests belong to the recharge feature, whose pages send them.
#include "game/module/pay/logic/BuyNetLogic.h"
