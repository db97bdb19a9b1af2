/*
 * Declares the layout of request 5116 by hand, field by field, instead of taking it from a record
 * class.
 */
#include "game/net/manager/send/OpenServiceScriptSend.h"

namespace game {

namespace {

WireLayout openServiceScriptLayout() {
    SendFields fields;
    // The order of these calls is the wire order: `s` adds a 16-bit field and `n` a 32-bit one, so
    // 2 + 2 + 6 * 4 gives 28 bytes.
    fields.s("sResult", 0).s("sData", 0).n("idAction", 0);
    for (const char* name : {"nParam1", "nParam2", "nParam3", "nParam4", "nParam5"}) fields.n(name, 0);
    return fields.layout();
}

}  // namespace

OpenServiceScriptSend::OpenServiceScriptSend() : FieldsSend(openServiceScriptLayout()) {}

}  // namespace game
