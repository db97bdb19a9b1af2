/*
 * Declares the field layout of the script request and reads its reply, whose leading result word
 * decides whether the record behind it is decoded.
 */
#include "game/core/playerstate/OpenServiceScript.h"

#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

namespace {

WireLayout openServiceScriptLayout() {
    // The zeros only fill the value arguments; what is kept is the layout.
    SendFields fields;
    fields.s("sResult", 0).s("sData", 0).n("idAction", 0);
    for (const char* name : {"nParam1", "nParam2", "nParam3", "nParam4", "nParam5"}) fields.n(name, 0);
    return fields.layout();
}

}  // namespace

OpenServiceScriptSend::OpenServiceScriptSend() : FieldsSend(openServiceScriptLayout()) {}

OpenServiceScriptReceiveVo OpenServiceScriptReceive::decodeScript(WireReader& in) {
    return FieldsRead::record<OpenServiceScriptReceiveVo>(in);
}

void OpenServiceScriptReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    // No action word precedes the result in this reply. A non-zero result is shown as an error and
    // the rest of the frame stays unread.
    uint16_t result = in.u16();
    if (result != 0) {
        showResultError(Protocol::OPEN_SERVICE_SCRIPT, result, true);
        return;
    }
    decodeScript(in);
}

}  // namespace game
