#include "game/module/noob/net/NoobMessages.h"

#include <string>
#include <vector>

#include "engine/core/Pools.h"
#include "game/core/UiLogic.h"
#include "game/data/CountryData.h"
#include "game/data/type/EventType.h"
#include "game/module/academy/net/TechInfo.h"
#include "game/module/checkPoint/net/CheckPointWar.h"
#include "game/module/item/net/ItemInfo.h"
#include "game/module/map/country/logic/CountryMapLogic.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/logic/NoobNetLogic.h"
#include "game/module/noob/view/NoobView.h"
#include "game/module/task/net/Task.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"
#include "game/net/manager/ReplyView.h"
#include "game/net/playerstate/SmallAction.h"
#include "game/net/playerstate/UserAttrExtInfo.h"
#include "game/net/playerstate/UserTmpData.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

namespace {

// The research the tutorial has the player start.
constexpr uint32_t FIRST_RESEARCH = 10;

// The tutorial step finished by the battle the tutorial waits for.
constexpr uint32_t NOOB_BATTLE_STEP = 511;

void battleOver(const std::vector<UInt64>&) {
    if (NoobData::overIndex != NoobData::FIRST_BATTLE) return;
    // The tutorial waited for this battle: it goes on from its step before.
    ReplyView::show("closing the dialogs", [] { UiLogic::closeAlertUI(); });
    NoobData::overIndex = 0;
    NoobData::index = NOOB_BATTLE_STEP;
    NoobManager::getInstance().finishStep("step_" + std::to_string(NOOB_BATTLE_STEP));
    if (!CountryData::getInstance().countrying)
        if (auto bus = engine::Pools::eventDispatcher)
            bus->dispatchEventWith(EventType::CHANGE_SCREEN_2_COUNTRY);
}

// The tutorial's research step: the first level of the first research done.
void researchDone(const TechItemVo& tech) {
    if (tech.id == FIRST_RESEARCH && tech.status == 0 && tech.level == 1)
        NoobManager::getInstance().finishStep("step_" + std::to_string(NoobData::index));
}

// The tutorial's step of claiming a task's award.
void taskAwardTaken(const TaskReceiveVo&) {
    NoobManager::getInstance().finishStep("step_22");
}

// The tutorial's step of using an item.
void itemUsed(const ItemInfoReceiveVo&) {
    NoobManager::getInstance().finishStep("step_17");
}

void leadToCheckpoint(const SmallActionReceiveVo& vo) {
    const std::vector<uint32_t>& p = vo.nParam;
    if (p.size() < 2) return;  // no checkpoint to lead to
    NoobData::buildPos = rt::Point{static_cast<double>(p[0]), static_cast<double>(p[1])};
    CountryMapLogic::gotoNoobBuildPos();
}

}  // namespace

void registerNoobMessages(MessageRegistry& registry) {
    registry.withReader<UserTmpDataReceive>(Protocol::USER_TMP_DATA, [](UserTmpDataReceive& tmpData) {
        tmpData.recordHooks.add(NoobNetLogic::NOOB_TMP_DATA_ID, NoobNetLogic::applyProgress);
    });
    registry.withReader<UserAttrExtInfoReceive>(
        Protocol::USER_ATTR_EXT_INFO, [](UserAttrExtInfoReceive& ext) {
            ext.actionHooks.add(UserAttrExtInfoReceive::BATTLE_OUTCOME, battleOver);
        });
    // A campaign battle is a battle the tutorial may wait for.
    registry.withReader<CheckPointWarReceive>(Protocol::CHECKPOINT_WAR_INFO, [](CheckPointWarReceive& war) {
        war.resultHooks.push_back([](const CheckPointWarReceiveVo&) { battleOver({}); });
    });
    registry.withReader<ItemInfoReceive>(Protocol::ITEM_INFO, [](ItemInfoReceive& items) {
        items.actionHooks.add(ItemInfoActionType::ITEM_ACTION_USE, itemUsed);
    });
    registry.withReader<SmallActionReceive>(Protocol::SMALL_ACTION, [](SmallActionReceive& smallAction) {
        smallAction.actionHooks.add(SmallActionType::MSG_SMALL_ACTION_QUERY_FIRST_NEAR_PASS_POS,
                                    leadToCheckpoint);
    });
    registry.withReader<TechInfoReceive>(Protocol::TECH_INFO, [](TechInfoReceive& tech) {
        tech.entryHooks.add(TechInfoActionType::INFO_UPDATE, researchDone);
    });
    registry.withReader<TaskReceive>(Protocol::MSG_USER_TASK_ACTION, [](TaskReceive& tasks) {
        tasks.actionHooks.add(TaskActionType::GET_AWARD, taskAwardTaken);
    });
}

}  // namespace game
