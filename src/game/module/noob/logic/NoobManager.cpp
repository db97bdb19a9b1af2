#include "game/module/noob/logic/NoobManager.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "game/customUI/loading/LoginLoading.h"
#include "game/data/type/EventType.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobNetLogic.h"
#include "game/module/noob/view/NoobView.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

namespace {

std::unique_ptr<NoobManager>& slot() {
    static std::unique_ptr<NoobManager> instance;
    return instance;
}

}  // namespace

NoobManager& NoobManager::getInstance() {
    auto& instance = slot();
    if (!instance) instance.reset(new NoobManager());
    return *instance;
}

void NoobManager::resetForTests() {
    slot().reset();
}

void NoobManager::noobCheak(int type) {
    if (_tipsChecker) _tipsChecker(type);
}

void NoobManager::clearHide() {
    NoobData::zeroed = false;
    NoobData::inited = false;
    NoobData::resetStep();
    NoobData::isInNoob = true;
    NoobView::showMask(false);  // a save still under way belongs to the account that left
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(EventType::BE_IN_NOOB);
}

void NoobManager::showStep() {
    const uint32_t step = NoobData::index;
    if (step == 0) {
        // The opening needs the screen clear of the loading scene but reveals nothing itself.
        LoginLoading::hideIfShown();
    } else if (!NoobData::initUIed) {
        // Every other step, one past the last included, reveals the city the first time.
        if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(EventType::SHOW_INIT_NOOB_VIEW);
        NoobData::initUIed = true;
    }
    if (step > NoobData::OVER) {
        NoobData::isInNoob = false;
        if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(EventType::BE_IN_NOOB);
    }
    // The presentation of a step comes with the tutorial itself.
}

void NoobManager::finishStep(const std::string& step) {
    if (step != "step_" + std::to_string(NoobData::index)) return;
    ++NoobData::index;
    NoobNetLogic::setNoobStep(NoobData::index);
}

void NoobManager::add(INoob* target) {
    if (target && std::find(_targets.begin(), _targets.end(), target) == _targets.end())
        _targets.push_back(target);
}

void NoobManager::remove(INoob* target) {
    _targets.erase(std::remove(_targets.begin(), _targets.end(), target), _targets.end());
}

}  // namespace game
