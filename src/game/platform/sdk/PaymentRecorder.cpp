/*
 * Keeps purchases in one process-wide list that grows until it is cleared.
 */
#include "game/platform/sdk/PaymentRecorder.h"

#include "runtime/app/Log.h"

namespace game {

namespace {

std::vector<PaymentVo>& held() {
    static std::vector<PaymentVo> payments;
    return payments;
}

}  // namespace

void PaymentRecorder::record(const PaymentVo& payment) {
    held().push_back(payment);
    rt::tracef("payment of offer {} ({}, {} x {}) kept: this build has no payment service", payment.id,
               payment.itemName, payment.count, payment.unitPriceText());
}

const std::vector<PaymentVo>& PaymentRecorder::payments() {
    // This is the live list, not a copy: a later `record` may move its elements, so keep no
    // iterators.
    return held();
}

void PaymentRecorder::clear() {
    held().clear();
}

}  // namespace game
