/*
 * Waits for the city to be initialised and then sends the first batch of requests through
 * SystemInitNetLogic.
 */
#include "game/core/CoreLogic.h"

#include <memory>

#include "engine/core/Pools.h"
#include "game/core/SystemInitNetLogic.h"
#include "game/data/type/EventType.h"

namespace game {

namespace {

std::unique_ptr<CoreLogic>& slot() {
    static std::unique_ptr<CoreLogic> instance;
    return instance;
}

}  // namespace

CoreLogic& CoreLogic::getInstance() {
    auto& instance = slot();
    // The constructor is private, which std::make_unique could not reach, hence the plain new.
    if (!instance) instance.reset(new CoreLogic());
    return *instance;
}

void CoreLogic::resetForTests() {
    // Also drops the listener the instance holds; the next getInstance makes a new one that needs
    // initialize again.
    slot().reset();
}

void CoreLogic::initialize() {
    // Without a dispatcher nothing is registered, and the batch goes out only if
    // sendInitialRequests is called directly.
    if (auto bus = engine::Pools::eventDispatcher)
        _cityListener = bus->addEventListener(EventType::CITY_INIT_COMPLETE,
                                              [this](rt::Event&) { sendInitialRequests(); });
}

void CoreLogic::sendInitialRequests() {
    SystemInitNetLogic::requestHeartBeat();
    SystemInitNetLogic::cityInitComplete();
    SystemInitNetLogic::requestMarkData();
    SystemInitNetLogic::requestItemList();
    SystemInitNetLogic::getAllResource();
    SystemInitNetLogic::getAllQueue();
    SystemInitNetLogic::requestItemAddList();
}

}  // namespace game
