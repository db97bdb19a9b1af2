#pragma once

#include <cstdint>
#include <vector>

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5008 (`SMALL_ACTION`): an action code and a list of
// 32-bit parameters, sent behind their count `nParamNumber`.
class SmallActionSendVo : public ActionSendVo {
public:
    std::vector<uint32_t> nParam;

    SmallActionSendVo();

protected:
    void fields(SendFields& out) const override;
};

}  // namespace game
