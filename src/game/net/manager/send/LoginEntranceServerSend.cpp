#include "game/net/manager/send/LoginEntranceServerSend.h"

#include "game/net/core/CommonNet.h"

namespace game {

void LoginEntranceServerSend::processor(const rt::Value& obj) {
    SendAction::processor(obj);
    // The only request of the entrance connection.
    send(socketOf(CommonNet::ENTRANCE_SOCKET), sendBytes);
}

}  // namespace game
