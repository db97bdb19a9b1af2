#pragma once

#include <cstdint>

#include "game/net/vo/ReceiveVo.h"

namespace game {

// Reply record of 5116 (`OPEN_SERVICE_SCRIPT`), a message of the
// server-opening event that the client only decodes.
class OpenServiceScriptReceiveVo : public ReceiveVo {
public:
    OpenServiceScriptReceiveVo();

    uint32_t sResult = 0;
    uint32_t sData = 0;
    uint32_t idAction = 0;
    uint32_t nParam1 = 0;
    uint32_t nParam2 = 0;
    uint32_t nParam3 = 0;
    uint32_t nParam4 = 0;
    uint32_t nParam5 = 0;
};

}  // namespace game
