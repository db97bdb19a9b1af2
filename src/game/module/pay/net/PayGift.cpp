/*
 * Writes the gift request and sorts the replies into packs and goals in PayGiftData. A reply
 * passes the result check, then the end-of-query case, and only then is its body read, filed by
 * action and, unless it answers a query, announced to the views. Packs and goals follow the same
 * pattern with separate flags and lists.
 */
#include "game/module/pay/net/PayGift.h"

#include <memory>

#include "game/data/datas/pay/PayGiftData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IPayGift.h"
#include "game/module/pay/interfaces/IPayTotal.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

namespace {

using A = PayGiftActionType;

// Both kinds of view are told whichever list changed, the packs first.
void tellViews() {
    auto& observers = InterFaceManager::getInstance();
    observers.update(&IPayGift::updateGift);
    observers.update(&IPayTotal::updateTotal);
}

}  // namespace

PayGiftSendVo::PayGiftSendVo() : ActionSendVo(Protocol::PAY_GIFT) {}

void PayGiftSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    out.n("idData", idData).n("nGotCount", nGotCount).n("nMaxGetCount", nMaxGetCount);
    out.n("nStartTime", nStartTime).n("nEndTime", nEndTime).n("nData1", nData1).n("nData2", nData2);
    out.n("nData3", nData3).n("sData", sData).n("sCount", sCount);
}

void PayGiftReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    if (result != 0 && result != 2 && result != 3) {
        showResultError(Protocol::PAY_GIFT, result, true);
        return;
    }
    // Handled before the read below, since this message has no record to parse.
    if (action == A::MSG_GAME_PAY_GIFT_ACTION_QUERY_END) {
        tellViews();
        return;
    }
    // Each frame makes a new shared record, because the store keeps the pointer beyond this call.
    auto vo = std::make_shared<PayGiftReceiveVo>(FieldsRead::record<PayGiftReceiveVo>(in));
    vo->sAction = action;
    vo->sResult = result;
    vo->sCount = static_cast<uint32_t>(vo->stItem.size());

    PayGiftData& store = PayGiftData::getInstance();
    switch (action) {
        case A::MSG_GAME_PAY_GIFT_ACTION_GIFT_QUERY:
            store.initCheckGiftBo = true;
            // A frame with result 3 marks the packs as asked, but its record is not filed.
            if (result != 3) store.updateGift(vo);
            break;
        case A::MSG_GAME_PAY_GIFT_ACTION_GIFT_START:
        case A::MSG_GAME_PAY_GIFT_ACTION_GIFT_ADD:
        case A::MSG_GAME_PAY_GIFT_ACTION_GIFT_PAY:
            store.updateGift(vo);
            break;
        case A::MSG_GAME_PAY_GIFT_ACTION_GIFT_DEL:
            store.removeGift(*vo);
            break;
        case A::MSG_GAME_PAY_GIFT_ACTION_TOTAL_QUERY:
            store.initCheckTotalBo = true;
            if (result != 3) store.updateTotal(vo);
            break;
        case A::MSG_GAME_PAY_GIFT_ACTION_TOTAL_START:
        case A::MSG_GAME_PAY_GIFT_ACTION_TOTAL_ADD:
        // The answer to a claim is filed like a push, which brings the claimed goal's new state
        // into the store.
        case A::MSG_GAME_PAY_GIFT_ACTION_TOTAL_GET:
            store.updateTotal(vo);
            break;
        case A::MSG_GAME_PAY_GIFT_ACTION_TOTAL_DEL:
            store.removeTotal(*vo);
            break;
        default:
            break;
    }
    const bool query =
        action == A::MSG_GAME_PAY_GIFT_ACTION_GIFT_QUERY || action == A::MSG_GAME_PAY_GIFT_ACTION_TOTAL_QUERY;
    // Result 2 means more frames follow, so a push sent as 2, 2, 0 tells the views once, not three
    // times.
    if (!query && (result == 0 || result == 3)) tellViews();
}

}  // namespace game
