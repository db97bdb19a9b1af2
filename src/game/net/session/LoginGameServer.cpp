/*
 * Writes the account name and then the password, each at its fixed width, after the base class has
 * begun the message.
 */
#include "game/net/session/LoginGameServer.h"

#include "game/net/core/WireWriter.h"

namespace game {

void LoginGameServerSend::processor(const rt::Value& obj) {
    SendAction::processor(obj);
    WireWriter::fixedStr(sendBytes, obj["userName"].asString(), LoginGameServerSendVo::USER_NAME_WIDTH);
    WireWriter::fixedStr(sendBytes, obj["userPass"].asString(), LoginGameServerSendVo::USER_PASS_WIDTH);
    sendByteArray();
}

}  // namespace game
