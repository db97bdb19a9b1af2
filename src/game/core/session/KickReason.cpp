/*
 * Reads a kick message, records it in LoginData and acts on its code: do nothing more, move to
 * another entrance, log in again after a delay, or end with an error dialog. The flags are written
 * before a connection is dropped, so code that runs during the drop already finds the kick
 * recorded. The delayed login hangs on this object's timer, which a newer kick 15 or a data
 * disposal stops.
 */
#include "game/core/session/KickReason.h"

#include "engine/core/GameConfig.h"
#include "engine/core/Pools.h"
#include "game/core/ShowError.h"
#include "game/core/SocketLogic.h"
#include "game/core/session/LoginNetLogic.h"
#include "game/data/CountryData.h"
#include "game/data/datas/map/ServerListData.h"
#include "game/data/type/EventType.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/ServerAddress.h"
#include "game/net/core/WireReader.h"
#include "game/net/session/ExitManager.h"
#include "game/net/session/LoginData.h"
#include "runtime/app/Log.h"
#include "runtime/app/Timer.h"

namespace game {

namespace {

// Either connection may be absent, since dropping an empty holder does nothing.
void dropConnections() {
    LoginNetLogic::getInstance().disconnectEntranceServer();
    LoginNetLogic::getInstance().disconnectGameServer();
}

}  // namespace

KickReasonReceive::KickReasonReceive() {
    _registration = InterFaceRegistration(this);
}

KickReasonReceive::~KickReasonReceive() = default;

void KickReasonReceive::dataDispose() {
    // The account is gone: its pending login from the entrance must not run.
    if (_reconnectTimer) _reconnectTimer->stop();
}

void KickReasonReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    const auto vo = FieldsRead::record<KickReasonReceiveVo>(in);
    const uint32_t code = vo.code;
    rt::tracef("kick: code {}", code);

    LoginData& login = LoginData::getInstance();
    login.kicking = true;
    login.kickCode = code;
    // Stays false through the 3 s wait of code 15; the timer sets it as the new login starts.
    login.kickLoginStarted = false;

    switch (code) {
        case KickReasonActionType::KICK_REASON_DEFAULT:
            return;
        case KickReasonActionType::KICK_REASON_TRANSPORT_OTHER_SERVER:
            moveToOtherServer(vo.host, vo.port);
            return;
        case KickReasonActionType::KICK_REASON_RECONNECT:
            rt::trace("kick: the account signed in elsewhere; reconnecting");
            dropConnections();
            reconnectLater();
            return;
        default:
            dropConnections();
            showError(Protocol::KICK_REASON, code, true, std::nullopt,
                      [] { ExitManager::getInstance().exit(); });
            return;
    }
}

void KickReasonReceive::moveToOtherServer(const std::string& host, uint32_t port) {
    const auto& foreign = CountryData::getInstance().curLoginIP;
    if (!foreign || foreign->empty()) {
        rt::traceError("kick 14: the country map shows no other kingdom; the move is not made");
        return;
    }
    // The address comes from the server: a connect goes only to a kingdom's
    // entrance that the kingdom list gave, or that the map recorded from it.
    const CountryData& country = CountryData::getInstance();
    // Host and port must both match the map's record. The recorded host with another port, say
    // 7001 instead of 7000, passes only if the server list holds that very pair.
    const bool recorded = *foreign == host && country.curLoginPort == port;
    if (!ServerAddress::isPlausible(host, port) ||
        (!recorded && !ServerListData::getInstance().listsAddress(host, port))) {
        rt::traceError(fmt::format("kick 14: refused entrance address \"{}\" port {}", host, port));
        return;
    }
    // The new address must be in GameConfig before tryReconnet, because the entrance connection is
    // opened to SERVER_IP and SERVER_PORT.
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(EventType::RECONNET);
    engine::GameConfig::SERVER_IP = host;
    engine::GameConfig::SERVER_PORT = port;
    SocketLogic::getInstance().tryReconnet();
}

void KickReasonReceive::reconnectLater() {
    // A second kick 15 within the delay replaces the pending attempt.
    if (_reconnectTimer) _reconnectTimer->stop();
    _reconnectTimer = std::make_unique<rt::Timer>(RECONNECT_DELAY_MS, 1);
    // The listener captures nothing, so the login uses the entrance address in force when the
    // timer fires, not the one at the time of the kick.
    _reconnectListener = _reconnectTimer->addEventListener(rt::Timer::TIMER, [](rt::Event&) {
        LoginData::getInstance().kickLoginStarted = true;
        LoginNetLogic::getInstance().connectionToEntranceServer();
    });
    _reconnectTimer->start();
}

}  // namespace game
