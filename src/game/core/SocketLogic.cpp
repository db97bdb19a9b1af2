#include "game/core/SocketLogic.h"

#include "engine/core/Pools.h"
#include "game/core/ShowError.h"
#include "game/core/ShowLoading.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IDataDispose.h"
#include "game/module/country/data/CountryData.h"
#include "game/module/login/data/LoginData.h"
#include "game/module/login/logic/LoginNetLogic.h"
#include "game/net/core/CommonNet.h"
#include "game/net/vo/data/actionType/KickReasonActionType.h"
#include "game/platform/ExitManager.h"
#include "runtime/app/Log.h"
#include "runtime/app/Timer.h"

namespace game {

namespace {

std::unique_ptr<SocketLogic>& slot() {
    static std::unique_ptr<SocketLogic> instance;
    return instance;
}

void dispatch(const std::string& type) {
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(type);
}

}  // namespace

SocketLogic& SocketLogic::getInstance() {
    auto& instance = slot();
    if (!instance) instance.reset(new SocketLogic());
    return *instance;
}

void SocketLogic::resetForTests() {
    slot().reset();
}

void SocketLogic::initialize() {
    if (auto bus = engine::Pools::eventDispatcher)
        _cityListener = bus->addEventListener(EventType::CITY_INIT_COMPLETE,
                                              [this](rt::Event&) { onCityInitComplete(); });
}

bool SocketLogic::running() const {
    return _timer && _timer->running();
}

void SocketLogic::tryReconnet() {
    const LoginData& login = LoginData::getInstance();
    const bool moving = login.kickCode == KickReasonActionType::KICK_REASON_TRANSPORT_OTHER_SERVER;
    if (login.kicking && !moving) {
        rt::trace("SocketLogic: " + TypeTexts::word("tempWord1") + std::to_string(login.kickCode));
        return;
    }
    CommonNet::isReconnection = true;
    stopTimer();
    _count = 0;
    showLoading(TypeTexts::word(moving ? "changeService" : "tempWord0"), 0);
    _timer = std::make_unique<rt::Timer>(RECONNET_DELAY_MS);
    _tickListener = _timer->addEventListener(rt::Timer::TIMER, [this](rt::Event&) { onTick(); });
    _timer->start();
}

void SocketLogic::onTick() {
    ++_count;
    if (_count < MAX_RECONNET_COUNT) {
        showLoading(TypeTexts::word("tempWord2"), static_cast<double>(_count) / MAX_RECONNET_COUNT);
        LoginNetLogic::getInstance().reconnectionToServer();
        return;
    }
    showLoading(TypeTexts::word("tempWord3"), 1);
    stopTimer();
    rt::traceError("SocketLogic: " + TypeTexts::word("tempWord5"));
    showError(0, 0, true, TypeTexts::word("tempWord4"), [] { ExitManager::getInstance().exit(); });
}

void SocketLogic::onCityInitComplete() {
    if (!CommonNet::isGameCreated) {
        CommonNet::isGameCreated = true;
        return;
    }
    LoginData& login = LoginData::getInstance();
    if (CommonNet::isReconnection && CountryData::getInstance().countrying) {
        if (login.kickCode == KickReasonActionType::KICK_REASON_TRANSPORT_OTHER_SERVER) {
            InterFaceManager::getInstance().update(&IDataDispose::dataDispose);
            dispatch(CLEAR_LAY_DATA);
            dispatch(EventType::REFRESH_COUNTRY_POS);
        } else {
            dispatch(EventType::CHANGE_SCREEN_2_COUNTRY);
        }
    }
    login.kicking = false;
    login.kickCode = 0;
    showLoading("", 1, false);
    CommonNet::isReconnection = false;
    stopTimer();
}

void SocketLogic::stopTimer() {
    // The timer may be the one whose tick runs now: it is stopped, and freed with the next cycle or the
    // instance.
    if (_timer) _timer->stop();
}

}  // namespace game
