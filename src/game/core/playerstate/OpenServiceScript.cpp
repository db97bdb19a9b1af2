#include "game/core/playerstate/OpenServiceScript.h"

#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

namespace {

WireLayout openServiceScriptLayout() {
    SendFields fields;
    fields.s("sResult", 0).s("sData", 0).n("idAction", 0);
    for (const char* name : {"nParam1", "nParam2", "nParam3", "nParam4", "nParam5"}) fields.n(name, 0);
    return fields.layout();
}

}  // namespace

OpenServiceScriptSend::OpenServiceScriptSend() : FieldsSend(openServiceScriptLayout()) {}

OpenServiceScriptReceiveVo::OpenServiceScriptReceiveVo() : ReceiveVo(Protocol::OPEN_SERVICE_SCRIPT) {}

OpenServiceScriptReceiveVo OpenServiceScriptReceive::decodeScript(WireReader& in) {
    OpenServiceScriptReceiveVo vo;
    vo.sData = in.u16();
    vo.idAction = in.u32();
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
