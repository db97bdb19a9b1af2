/*
 * Ties the tier and gift messages to their writers and readers, and hangs the hot offer on the
 * tutorial's stored record. The offer is no message of its own: the hook runs off the reader of
 * the user's temporary data, which is why that reader is touched here too.
 */
#include "game/module/pay/net/PayMessages.h"

#include <vector>

#include "engine/display/JAlert.h"
#include "game/core/playerstate/UserTmpData.h"
#include "game/module/dayLogin/data/DayLoginData.h"
#include "game/module/dayLogin/logic/DayLoginLogic.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobNetLogic.h"
#include "game/module/pay/net/PayDirect.h"
#include "game/module/pay/net/PayGift.h"
#include "game/module/pay/view/HotBuyAlertRender.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"
#include "game/net/manager/ReplyView.h"
#include "game/net/session/PusherConfig.h"

namespace game {

namespace {

// Once per process, when the tutorial's record arrives and shows it over:
// the hot offer. Runs after the tutorial has taken its record.
void considerHotOffer(const UserTmpDataReceiveVo& answer) {
    // A failed answer leaves before the flag is set, so a later good one can still bring the
    // offer.
    if (answer.sResult != 0 || DayLoginLogic::isChargeShowed) return;
    // Set before the conditions are tested: if the first good record finds the tutorial
    // unfinished, the offer is not considered again while the flag stands.
    DayLoginLogic::isChargeShowed = true;
    const auto& day7 = DayLoginData::getInstance().dayData7;
    // The null test on day7 must stay ahead of the read of its state.
    if (NoobData::index < NoobData::OVER || !day7 || day7->state == DayLoginData::RECEIVE_STATE ||
        !PusherConfig::CLIENT_CHARGE)
        return;
    ReplyView::show("hot offer", [] { engine::JAlert::showRender<HotBuyAlertRender>(); });
}

}  // namespace

void registerPayMessages(MessageRegistry& registry) {
    registry.writer<PayDirectSend>(Protocol::PAY_DIRECT);
    registry.writer<PayGiftSend>(Protocol::PAY_GIFT);
    registry.reader<PayDirectReceive>(Protocol::PAY_DIRECT);
    registry.reader<PayGiftReceive>(Protocol::PAY_GIFT);
    registry.withReader<UserTmpDataReceive>(Protocol::USER_TMP_DATA, [](UserTmpDataReceive& tmpData) {
        tmpData.recordHooks.add(NoobNetLogic::NOOB_TMP_DATA_ID, considerHotOffer);
    });
}

}  // namespace game
