#pragma once

#include <cstdint>

#include "game/net/core/Protocol.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/ReceiveAction.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// Request writer of 5116 (`OPEN_SERVICE_SCRIPT`): u16 `sResult`, u16 `sData`,
// then `idAction` and `nParam1` to `nParam5` as 32-bit values, on the game
// connection. No record or caller of this request exists; it writes the
// members of a plain object by these names.
class OpenServiceScriptSend : public FieldsSend {
public:
    OpenServiceScriptSend();
};

// Reply record of 5116 (`OPEN_SERVICE_SCRIPT`), a message of the
// server-opening event that the client only decodes.
class OpenServiceScriptReceiveVo : public ReceiveVo {
public:
    OpenServiceScriptReceiveVo() : ReceiveVo(Protocol::OPEN_SERVICE_SCRIPT) {}

    uint32_t sResult = 0;
    uint32_t sData = 0;
    uint32_t idAction = 0;
    uint32_t nParam1 = 0;
    uint32_t nParam2 = 0;
    uint32_t nParam3 = 0;
    uint32_t nParam4 = 0;
    uint32_t nParam5 = 0;

    // The body behind a zero `sResult`.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.s("sData", vo.sData).n("idAction", vo.idAction).n("nParam1", vo.nParam1).n("nParam2", vo.nParam2);
        f.n("nParam3", vo.nParam3).n("nParam4", vo.nParam4).n("nParam5", vo.nParam5);
    }
};

class WireReader;

// Reply reader of 5116 (`OPEN_SERVICE_SCRIPT`), no action word: u16
// `sResult` (other than 0: shown as an error, and the reading ends), then the
// body of OpenServiceScriptReceiveVo. The record is decoded and nothing
// further is done.
class OpenServiceScriptReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;

    // Decodes the fields behind a zero `sResult`.
    static OpenServiceScriptReceiveVo decodeScript(WireReader& in);
};

}  // namespace game
