#pragma once

// The client state that the session and the app shell share, fresh, for the
// fixtures of the tests that run the login road.

#include "engine/core/GameConfig.h"
#include "game/CoreLogic.h"
#include "game/core/ErrorAlert.h"
#include "game/core/SocketLogic.h"
#include "game/data/CityData.h"
#include "game/data/CountryData.h"
#include "game/data/HeartBeat.h"
#include "game/net/core/CommonNet.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/manager/SendActionManager.h"
#include "game/net/session/LoginData.h"
#include "runtime/app/NativeApplication.h"

namespace nettest {

inline void resetSessionState() {
    game::CommonNet::ENTRANCE_SOCKET.reset();
    game::CommonNet::GAME_SOCKET.reset();
    game::CommonNet::resetForTests();
    game::LoginData::resetForTests();
    game::CountryData::resetForTests();
    game::CityData::resetForTests();
    game::SocketLogic::resetForTests();
    game::CoreLogic::resetForTests();
    game::HeartBeat::resetForTests();
    game::ErrorAlert::resetForTests();
    game::ReceiveActionManger::resetForTests();
    game::SendActionManager::resetForTests();
    engine::GameConfig::resetForTests();
    rt::NativeApplication::resetForTests();
}

}  // namespace nettest
