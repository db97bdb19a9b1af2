#pragma once

#include "game/net/manager/ReceiveAction.h"
#include "game/net/vo/receive/OpenServiceScriptReceiveVo.h"

namespace game {

class WireReader;

// Reply reader of 5116 (`OPEN_SERVICE_SCRIPT`), no action word: u16
// `sResult` (other than 0: shown as an error, and the reading ends), u16
// `sData`, then `idAction` and `nParam1` to `nParam5` as u32. The record is
// decoded and nothing further is done.
class OpenServiceScriptReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;

    // Decodes the fields behind a zero `sResult`.
    static OpenServiceScriptReceiveVo decodeScript(WireReader& in);
};

}  // namespace game
