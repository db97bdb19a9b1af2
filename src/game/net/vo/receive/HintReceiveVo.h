#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/UInt64.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// Reply record of 5215 (`GAME_HINT`): a server text shown as a toast or an
// announcement; `szText` is a template reference with arguments.
class HintReceiveVo : public ReceiveVo {
public:
    HintReceiveVo();

    int32_t sTextType = 0;
    int32_t sParam = 0;
    int32_t nParam = 0;
    UInt64 i64Param;
    std::string szText;
};

}  // namespace game
