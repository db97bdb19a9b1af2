#include "game/core/SocketLogic.h"

#include "engine/core/Pools.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "engine/net/BaseSocket.h"
#include "game/common/ShowLoading.h"
#include "game/core/ShowError.h"
#include "game/core/session/KickReason.h"
#include "game/core/session/LoginNetLogic.h"
#include "game/data/CountryData.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/ICountryClear.h"
#include "game/net/core/CommonNet.h"
#include "game/net/session/ExitManager.h"
#include "game/net/session/LoginData.h"
#include "runtime/app/Clock.h"
#include "runtime/app/Log.h"
#include "runtime/app/Timer.h"
#include "runtime/net/TcpSocket.h"

namespace game {

namespace {

std::unique_ptr<SocketLogic>& slot() {
    static std::unique_ptr<SocketLogic> instance;
    return instance;
}

void dispatch(const std::string& type) {
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(type);
}

bool isMove(uint32_t kickCode) {
    return kickCode == KickReasonActionType::KICK_REASON_TRANSPORT_OTHER_SERVER;
}

}  // namespace

SocketLogic& SocketLogic::getInstance() {
    auto& instance = slot();
    if (!instance) instance.reset(new SocketLogic());
    return *instance;
}

void SocketLogic::resetForTests() {
    slot().reset();
    mapHooks = {};
}

SocketLogic::SocketLogic() {
    _registration = InterFaceRegistration(this);
}

SocketLogic::~SocketLogic() = default;

void SocketLogic::initialize() {
    if (auto bus = engine::Pools::eventDispatcher)
        _cityListener = bus->addEventListener(EventType::CITY_INIT_COMPLETE,
                                              [this](rt::Event&) { onCityInitComplete(); });
}

bool SocketLogic::running() const {
    return _timer && _timer->running();
}

bool SocketLogic::attemptUnderWay() const {
    return _attempting && rt::Clock::millis() - _attemptStartedAt < ATTEMPT_TIMEOUT_MS;
}

void SocketLogic::tryReconnet() {
    const LoginData& login = LoginData::getInstance();
    const bool moving = isMove(login.kickCode);
    // Once the login a kick 15 asked for is under way, its connection is lost as any other.
    if (login.kicking && !moving && !login.kickLoginStarted) {
        rt::trace("SocketLogic: no reconnection: the server ended the session (kick code " +
                  std::to_string(login.kickCode) + ")");
        // The other kicks have shown their dialog and dropped the connections; this one left the
        // session running, and with its connection closed nothing would tell the player.
        if (login.kickCode == KickReasonActionType::KICK_REASON_DEFAULT)
            showError(0, 0, true, TypeTexts::word("tempWord4"), [] { ExitManager::getInstance().exit(); });
        return;
    }
    if (running() && !moving) {
        // The connection of the attempt under way closed: a failed attempt, not a new cycle,
        // so that a server that keeps closing cannot hold off the give-up.
        attemptFailed();
        return;
    }
    start(moving);
}

void SocketLogic::start(bool moving) {
    CommonNet::isReconnection = true;
    stopTimer();
    _count = 0;
    _attempting = false;
    _attemptListeners.clear();
    showLoading(TypeTexts::word(moving ? "changeService" : "tempWord0"), 0);
    _timer = std::make_unique<rt::Timer>(RECONNET_DELAY_MS);
    _tickListener = _timer->addEventListener(rt::Timer::TIMER, [this](rt::Event&) { onTick(); });
    _timer->start();
}

void SocketLogic::onTick() {
    ++_count;
    if (_count < MAX_RECONNET_COUNT) {
        showLoading(TypeTexts::word("tempWord2"), static_cast<double>(_count) / MAX_RECONNET_COUNT);
        if (attemptUnderWay()) {
            rt::trace("SocketLogic: the previous attempt is still under way");
            return;
        }
        startAttempt();
        return;
    }
    showLoading(TypeTexts::word("tempWord3"), 1);
    stopTimer();
    rt::traceError("SocketLogic: reconnection given up");
    showError(0, 0, true, TypeTexts::word("tempWord4"), [] { ExitManager::getInstance().exit(); });
}

void SocketLogic::startAttempt() {
    _attemptListeners.clear();
    _attempting = true;
    _attemptStartedAt = rt::Clock::millis();
    LoginNetLogic::getInstance().reconnectionToServer();
    watchEntrance();
}

void SocketLogic::watchEntrance() {
    const auto& entrance = CommonNet::ENTRANCE_SOCKET;
    if (!entrance || !entrance->socket()) {
        attemptFailed();
        return;
    }
    // Only the entrance connection of this attempt counts: once the road has
    // moved on to the game server, the entrance's end is no failure.
    std::weak_ptr<engine::BaseSocket> watched = entrance;
    auto onEnd = [this, watched](rt::Event&) {
        auto socket = watched.lock();
        if (socket && socket == CommonNet::ENTRANCE_SOCKET) attemptFailed();
    };
    _attemptListeners.push_back(entrance->socket()->addEventListener(rt::TcpSocket::IO_ERROR, onEnd));
    _attemptListeners.push_back(entrance->socket()->addEventListener(rt::TcpSocket::CLOSE, onEnd));
}

void SocketLogic::attemptFailed() {
    if (!_attempting) return;
    _attempting = false;
    _attemptListeners.clear();
    rt::trace("SocketLogic: the attempt failed");
}

void SocketLogic::onCityInitComplete() {
    // The replies of a lost connection never come: their request locks go.
    engine::ButtonCoolDownManager::getInstatnce().releaseAll();
    if (!CommonNet::isGameCreated) {
        // The first city after a login; a cycle still running from before ends with it.
        CommonNet::isGameCreated = true;
        endCycle();
        return;
    }
    LoginData& login = LoginData::getInstance();
    // The new connection has not entered the map: the next start of the map asks again.
    if (CommonNet::isReconnection) {
        if (mapHooks.reconnected) mapHooks.reconnected();
    }
    if (CommonNet::isReconnection && CountryData::getInstance().countrying) {
        if (isMove(login.kickCode)) {
            CommonNet::isServerMove = true;
            InterFaceManager::getInstance().update(&IDataDispose::dataDispose);
            CommonNet::isServerMove = false;
            dispatch(CLEAR_LAY_DATA);
            if (mapHooks.serverMoved) mapHooks.serverMoved();
            dispatch(EventType::REFRESH_COUNTRY_POS);
        } else {
            // The map stays on view. What it showed came over the lost connection: the armies, lines,
            // flags and objects go, and the map is entered and asked for again, so that the server's
            // pushes draw it anew. (Switching screens here would take the player back to the city.)
            InterFaceManager::getInstance().update(&ICountryClear::clearCountry);
            dispatch(CLEAR_LAY_DATA);
            dispatch(EventType::REFRESH_COUNTRY_POS);
        }
    }
    login.kicking = false;
    login.kickCode = 0;
    login.kickLoginStarted = false;
    showLoading("", 1, false);
    endCycle();
}

void SocketLogic::dataDispose() {
    endCycle();
    LoginData& login = LoginData::getInstance();
    login.kicking = false;
    login.kickCode = 0;
    login.kickLoginStarted = false;
}

void SocketLogic::endCycle() {
    CommonNet::isReconnection = false;
    stopTimer();
    _attempting = false;
    _attemptListeners.clear();
}

void SocketLogic::stopTimer() {
    // The timer may be the one whose tick runs now: it is stopped, and freed with the next cycle or the
    // instance.
    if (_timer) _timer->stop();
}

}  // namespace game
