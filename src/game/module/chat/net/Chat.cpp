#include "game/module/chat/net/Chat.h"

#include "game/net/core/Protocol.h"

namespace game {

ChatSendVo::ChatSendVo() : ActionSendVo(Protocol::CHAT) {}

void ChatSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    out.n("nUserTitle", nUserTitle).n("nVipLev", nVipLev).sz("szInitials", szInitials, 8);
    out.sz("szSenderName", szSenderName, 32).n("nTime", nTime).n("idData", idData).n("nParam1", nParam1);
    out.n("nParam2", nParam2).n("nParam3", nParam3).n("nOldServerGroup", nOldServerGroup);
    out.s("sLookFace", sLookFace).amf16("szText", szText);
}

ChatReceive::ChatReceive() = default;

}  // namespace game
