/*
 * Connects the feature to the message registry. Free gold gets a writer and a reader of its own,
 * while the join award comes in through hooks on the small-action reader, which serves other
 * actions too: the query's reply is stored in freeLogic, and the reply to the claim opens the
 * closing dialog.
 */
#include "game/module/freeMoney/net/FreeMoneyMessages.h"

#include <memory>

#include "engine/display/JAlert.h"
#include "engine/display/RenderParams.h"
#include "game/core/playerstate/SmallAction.h"
#include "game/customUI/alert/NewBg.h"
#include "game/module/freeMoney/logic/freeLogic.h"
#include "game/module/freeMoney/net/FreeGold.h"
#include "game/module/freeMoney/view/FreeMoneyComplete.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"
#include "game/net/manager/ReplyView.h"

namespace game {

namespace {

using T = SmallActionType;

void showAwardTaken(const SmallActionReceiveVo&) {
    engine::RenderParams params{
        {"renderHeight", 400.0},
        {"bgclass", engine::AlertBgFactory([] { return std::make_shared<NewBg>(); })}};
    // The lambda captures params by reference, which holds only if show runs it before this
    // function returns.
    ReplyView::show("award dialog", [&] { engine::JAlert::showRender<FreeMoneyComplete>(params); });
}

}  // namespace

void registerFreeMoneyMessages(MessageRegistry& registry) {
    registry.writer<FreeGoldSend>(Protocol::FREE_GOLD);
    registry.reader<FreeGoldReceive>(Protocol::FREE_GOLD);
    // Adds hooks to the small-action reader instead of binding another reader to that protocol
    // number.
    registry.withReader<SmallActionReceive>(Protocol::SMALL_ACTION, [](SmallActionReceive& smallAction) {
        smallAction.actionHooks.add(
            T::MSG_SMALL_ACTION_ALLIANCE_FIRST_JOIN_AWARD_QUERY,
            [](const SmallActionReceiveVo& vo) { freeLogic::getInstance().setFreeMoneyData(vo); });
        smallAction.actionHooks.add(T::MSG_SMALL_ACTION_ALLIANCE_FIRST_JOIN_AWARD_GET, showAwardTaken);
    });
}

}  // namespace game
