/*
 * Reads the result word first and stops on a failure; otherwise decodeScript consumes the fixed
 * fields in wire order.
 */
#include "game/net/manager/receive/OpenServiceScriptReceive.h"

#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

OpenServiceScriptReceiveVo OpenServiceScriptReceive::decodeScript(WireReader& in) {
    OpenServiceScriptReceiveVo vo;
    vo.sData = in.u16();
    vo.idAction = in.u32();
    // The pointer order is the wire order, so rearranging the list would put values in the wrong
    // parameters.
    for (uint32_t* param : {&vo.nParam1, &vo.nParam2, &vo.nParam3, &vo.nParam4, &vo.nParam5})
        *param = in.u32();
    return vo;
}

void OpenServiceScriptReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    uint16_t result = in.u16();
    if (result != 0) {
        showResultError(Protocol::OPEN_SERVICE_SCRIPT, result, true);
        return;
    }
    decodeScript(in);
}

}  // namespace game
