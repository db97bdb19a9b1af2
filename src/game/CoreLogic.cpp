/*
 * Holds a single lazily made object that waits for the city-ready event and answers it with a long
 * run of requests through the static methods of the feature modules. After initialize has
 * subscribed, each such event runs getInitData from top to bottom. The requests come first, and
 * the tutorial calls close the run.
 */
#include "game/CoreLogic.h"

#include <memory>

#include "engine/core/Pools.h"
#include "game/SystemInitNetLogic.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/EventType.h"
#include "game/module/city/logic/ChestCDNetLogic.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/city/logic/LivenessNetLogic.h"
#include "game/module/dayLogin/logic/DayLoginNetLogic.h"
#include "game/module/forge/logic/ForgeNetLogic.h"
#include "game/module/freeMoney/logic/FreeNetLogic.h"
#include "game/module/general/logic/GeneralNetLogic.h"
#include "game/module/hospital/logic/HospitalNetLogic.h"
#include "game/module/map/city/data/CityTempData.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/pay/logic/BuyNetLogic.h"
#include "game/module/prison/logic/PrisonNetLogic.h"
#include "game/module/task/logic/TaskLogic.h"
#include "game/module/treasury/logic/TreasuryNetLogic.h"
#include "game/module/vip/logic/VIPNetLogic.h"

namespace game {

namespace {

// A function-local static is built on first use, so no start-up order between source files
// matters. Both getInstance and resetForTests work on this one pointer.
std::unique_ptr<CoreLogic>& slot() {
    static std::unique_ptr<CoreLogic> instance;
    return instance;
}

}  // namespace

CoreLogic& CoreLogic::getInstance() {
    auto& instance = slot();
    // The constructor is private, so std::make_unique could not reach it; plain new inside a
    // member can.
    if (!instance) instance.reset(new CoreLogic());
    return *instance;
}

void CoreLogic::resetForTests() {
    // Destroys the object together with its listener member. References from getInstance dangle
    // afterwards, and the next getInstance call makes a fresh object that hears nothing until
    // initialize runs again.
    slot().reset();
}

void CoreLogic::initialize() {
    // Without an event bus nothing is subscribed and no batch is ever sent by event, so the bus
    // has to exist before this call.
    if (auto bus = engine::Pools::eventDispatcher)
        _cityListener =
            bus->addEventListener(EventType::CITY_INIT_COMPLETE, [this](rt::Event&) { getInitData(); });
}

void CoreLogic::getInitData() {
    SystemInitNetLogic::requestHeartBeat();
    SystemInitNetLogic::cityInitComplete();
    SystemInitNetLogic::requestMarkData();
    SystemInitNetLogic::getHeroInfo();
    SystemInitNetLogic::requestItemList();
    SystemInitNetLogic::getAllResource();
    SystemInitNetLogic::getAllQueue();
    SystemInitNetLogic::requestShopList();
    SystemInitNetLogic::requestSkillList();
    SystemInitNetLogic::requestItemAddList();
    CountryNetLogic::queryWatchTowerMarch();
    VIPNetLogic::requestVip();
    ChestCDNetLogic::queryChest();
    ChestCDNetLogic::queryActivityChest();
    SystemInitNetLogic::requestTech();
    SystemInitNetLogic::requsetAllianceHelp();
    FreeNetLogic::requstAward();
    TaskLogic::getTaskList();
    ForgeNetLogic::equipList();
    HospitalNetLogic::pushHurtArmy();
    PrisonNetLogic::requestList();
    SystemInitNetLogic::requestActivity();
    SystemInitNetLogic::requestGameTips();
    // The one conditional request: it is skipped while the treasury building is locked, and the
    // check is made anew for each batch.
    if (!CityLogic::buildIsLock(BuildType::TREASURY)) TreasuryNetLogic::requestDate();
    GeneralNetLogic::queryGeneralList();
    GeneralNetLogic::queryHoldOn();
    SystemInitNetLogic::chatRequest();
    BuyNetLogic::payGiftQuery();
    DayLoginNetLogic::query();
    LivenessNetLogic::queryInfo();

    // Set before the two tutorial calls below, so both already find the flag true.
    CityTempData::getInstance().isHasReqMapInfo = true;
    SystemInitNetLogic::requestNoob();
    NoobManager::getInstance().noobCheak(1);
}

}  // namespace game
