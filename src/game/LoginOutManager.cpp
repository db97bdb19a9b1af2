/*
 * Runs the logout as one fixed sequence, started directly or through the hook the platform layer
 * calls. Connections go first so that no reply arrives into half-cleared state, the UI and
 * tutorial next, and the data last, when the panels that showed it are closed.
 */
#include "game/LoginOutManager.h"

#include "engine/core/GameConfig.h"
#include "engine/core/Pools.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/core/UiLogic.h"
#include "game/core/session/LoginNetLogic.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/CountryData.h"
#include "game/data/HeartBeat.h"
#include "game/data/type/EventType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IDataDispose.h"
#include "game/module/alliance/logic/AllianceLogic.h"
#include "game/module/chat/view/ChatSkin.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/dayLogin/logic/DayLoginLogic.h"
#include "game/module/gymnos/view/GymnosSkinNew.h"
#include "game/module/map/country/logic/CountryMapLogic.h"
#include "game/module/map/country/view/buildUI/MapNullDataRender.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobZero.h"
#include "game/module/warRoom/view/WarAllianceItem.h"
#include "game/platform/Platform.h"
#include "runtime/app/Log.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

LoginOutManager& LoginOutManager::getInstance() {
    static LoginOutManager instance;
    return instance;
}

void LoginOutManager::enrollWithPlatform() {
    // The lambda holds no object and looks the instance up when it runs. GameShutdown empties this
    // hook, so a client started again in the same process has to enroll again.
    Platform::loginOutHook = [] { getInstance().loginOut(); };
}

void LoginOutManager::loginOut() {
    rt::trace("LoginOutManager: logout");
    LoginNetLogic::getInstance().disconnectEntranceServer();
    LoginNetLogic::getInstance().disconnectGameServer();
    // No keep-alive without a connection, and no credential for the next account.
    HeartBeat::getInstance().stop();
    engine::GameConfig::clearCredentials();
    UiLogic::closeUI();

    NoobManager::getInstance().clearHide();
    NoobManager::getInstance().noobCheak(0);
    if (auto zero = NoobZero::instance()) zero->dispose();

    DayLoginLogic::autoFlag = false;
    // The flag is read before loginOutReset below touches CountryData. Without a dispatcher only
    // the change of screen is left out, and the logout goes on.
    if (CountryData::getInstance().countrying) {
        if (auto bus = engine::Pools::eventDispatcher)
            bus->dispatchEventWith(EventType::CHANGE_SCREEN_2_COUNTRY);
    }
    CityLogic::clearCityData();
    CountryData::getInstance().loginOutReset();
    forgetAccountStatics();
    // The replies that would release the locks went with the connection.
    engine::ButtonCoolDownManager::getInstatnce().releaseAll();
    // The member function pointer tells the registry which method to run on its observers.
    InterFaceManager::getInstance().update(&IDataDispose::dataDispose);
}

// A feature that adds a static holding something of the account must be reset here, or the next
// account inherits it.
void LoginOutManager::forgetAccountStatics() {
    AllianceLogic::allianceId = 0;
    AllianceLogic::allianceSend = false;
    ChatSkin::TEMP_INDEX = ChatSkin::WORLD;
    CountryMapLogic::getInstance().loginOutReset();
    MapNullDataRender::loginOutReset();
    WarAllianceItem::slotCount = 0;
    WarAllianceItem::idRally = UInt64();
    GymnosSkinNew::loginOutReset();
    HintView::dropWaiting();
}

}  // namespace game
