#include "game/net/vo/receive/HintReceiveVo.h"

#include "game/net/core/Protocol.h"
#include "game/utils/ConfigTxtUtil.h"

namespace game {

HintReceiveVo::HintReceiveVo() : ReceiveVo(Protocol::GAME_HINT) {}

std::string HintReceiveVo::text() const {
    return ConfigTxtUtil::operateStringToConfigTxt(szText);
}

}  // namespace game
