#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IDataDispose.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/ReceiveAction.h"
#include "game/net/vo/ReceiveVo.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

// The reasons of the kick message (1005 during the login, 5005 in the running game).
class KickReasonActionType {
public:
    static constexpr uint32_t KICK_REASON_DEFAULT = 0;
    static constexpr uint32_t KICK_REASON_PASSWORD_ERROR = 1;
    static constexpr uint32_t KICK_REASON_BEKICK_ANOTHER = 2;
    static constexpr uint32_t KICK_REASON_RELATION_SERVER = 3;
    static constexpr uint32_t KICK_REASON_FULL = 4;
    static constexpr uint32_t KICK_REASON_SYSTEM = 5;
    static constexpr uint32_t KICK_REASON_NOT_ALLOW = 6;
    static constexpr uint32_t KICK_REASON_GM_MAC_ERROR = 7;
    static constexpr uint32_t KICK_REASON_CHECK_SPEED_TOO_FAST = 8;
    static constexpr uint32_t KICK_REASON_GMCMD = 9;
    static constexpr uint32_t KICK_REASON_LOGIN_TIMEOUT = 10;
    static constexpr uint32_t KICK_REASON_ACCOUNT_STOP_BYTIME = 11;
    static constexpr uint32_t KICK_REASON_ACCOUNT_STOP_FOREVER = 12;
    static constexpr uint32_t KICK_REASON_CREATE_FAILED = 13;
    // Move to the entrance of another server.
    static constexpr uint32_t KICK_REASON_TRANSPORT_OTHER_SERVER = 14;
    // Log in again from the entrance 3 s later.
    static constexpr uint32_t KICK_REASON_RECONNECT = 15;
    static constexpr uint32_t KICK_REASON_SERVER_GROUP_ERROR = 16;
    static constexpr uint32_t KICK_REASON_SOCKET_USERD = 17;
    static constexpr uint32_t KICK_REASON_CLOSE_SERVER = 18;
};

}  // namespace game

namespace rt {
class Timer;
}

namespace game {

// Reply record of 1005 and 5005, no action and result header: the kick's code,
// its time (not used by the client) and the other server's entrance.
class KickReasonReceiveVo : public ReceiveVo {
public:
    static constexpr size_t ADDRESS_WIDTH = 64;

    KickReasonReceiveVo() : ReceiveVo(Protocol::KICK_REASON) {}

    uint32_t code = 0;
    uint32_t time = 0;
    uint32_t port = 0;
    std::string host;

    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("code", vo.code).n("time", vo.time).n("port", vo.port).sz("host", vo.host, ADDRESS_WIDTH);
    }
};

// The kick message (1005 during the login, 5005 in the game): the body of
// KickReasonReceiveVo. Every kick marks the player as kicked. Code 0 does nothing more; 14 moves to
// the other server's entrance when the country map shows a foreign kingdom and
// the address is plausible; 15 drops both connections and logs in again from
// the entrance 3 s later; any other code drops both connections and shows the
// error of protocol 5005 for the code, whose closing quits. A logout cancels
// a pending login of code 15.
class KickReasonReceive : public ReceiveAction, public IDataDispose {
public:
    static constexpr double RECONNECT_DELAY_MS = 3000;

    KickReasonReceive();
    ~KickReasonReceive() override;

    void processor(rt::ByteArray& bytes) override;
    void dataDispose() override;

private:
    void moveToOtherServer(const std::string& host, uint32_t port);
    void reconnectLater();

    std::unique_ptr<rt::Timer> _reconnectTimer;
    rt::ScopedListener _reconnectListener;
    InterFaceRegistration _registration;
};

}  // namespace game
