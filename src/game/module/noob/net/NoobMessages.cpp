#include "game/module/noob/net/NoobMessages.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Pools.h"
#include "game/core/UiLogic.h"
#include "game/data/CountryData.h"
#include "game/data/type/EventType.h"
#include "game/module/item/net/ItemInfo.h"
#include "game/module/map/country/logic/CountryMapLogic.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/logic/NoobNetLogic.h"
#include "game/module/noob/view/NoobView.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"
#include "game/net/manager/ReplyView.h"
#include "game/net/playerstate/SmallAction.h"
#include "game/net/playerstate/UserAttrExtInfo.h"
#include "game/net/playerstate/UserTmpData.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

namespace {

// The tutorial step finished by the battle the tutorial waits for.
constexpr uint32_t NOOB_BATTLE_STEP = 511;

// The stored progress: missing values count as 0 (step 0, nothing done).
void resumeTutorial(const std::vector<int32_t>& values) {
    auto value = [&](size_t i) { return i < values.size() ? values[i] : 0; };
    NoobView::showMask(false);
    using D = NoobData;
    D::index = D::operation(static_cast<uint32_t>(std::max(0, value(0))));
    bool* flags[] = {&D::aramyCmpl, &D::techCmpl, &D::outCmpl, &D::actiCmpl, &D::resCmpl, &D::motCmpl};
    for (size_t i = 0; i < std::size(flags); ++i) *flags[i] = value(i + 1) == 1;
    const int32_t bits = value(7);
    D::fogCmpl = (bits & 1) != 0;
    D::okuCmpl = (bits & 2) != 0;
    D::rclCmpl = (bits & 4) != 0;
    NoobManager::getInstance().showStep();
}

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
        tmpData.recordHooks.add(NoobNetLogic::NOOB_TMP_DATA_ID, resumeTutorial);
    });
    registry.withReader<UserAttrExtInfoReceive>(
        Protocol::USER_ATTR_EXT_INFO, [](UserAttrExtInfoReceive& ext) {
            ext.actionHooks.add(UserAttrExtInfoReceive::BATTLE_OUTCOME, battleOver);
        });
    registry.withReader<ItemInfoReceive>(Protocol::ITEM_INFO, [](ItemInfoReceive& items) {
        items.actionHooks.add(ItemInfoActionType::ITEM_ACTION_USE, itemUsed);
    });
    registry.withReader<SmallActionReceive>(Protocol::SMALL_ACTION, [](SmallActionReceive& smallAction) {
        smallAction.actionHooks.add(SmallActionType::MSG_SMALL_ACTION_QUERY_FIRST_NEAR_PASS_POS,
                                    leadToCheckpoint);
    });
}

}  // namespace game
