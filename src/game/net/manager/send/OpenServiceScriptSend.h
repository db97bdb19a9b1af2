#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5116 (`OPEN_SERVICE_SCRIPT`): u16 `sResult`, u16 `sData`,
// then `idAction` and `nParam1` to `nParam5` as 32-bit values, on the game
// connection. No record or caller of this request exists; it writes the
// members of a plain object by these names.
class OpenServiceScriptSend : public FieldsSend {
public:
    OpenServiceScriptSend();
};

}  // namespace game
