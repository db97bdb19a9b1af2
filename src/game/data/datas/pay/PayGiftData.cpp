/*
 * Files pay offers in two keyed lists and picks the ids to show, judging time by the heartbeat
 * clock. Packs have creation-based times made absolute as they are filed, while goals are stored
 * as given and filtered each time they are ranked.
 */
#include "game/data/datas/pay/PayGiftData.h"

#include "game/data/CityData.h"
#include "game/data/HeartBeat.h"
#include "game/data/type/PayDirectStaticType.h"

namespace game {

namespace {

// Offer times are compared in seconds, so the clock's value is divided by 1000.
int64_t nowSeconds() {
    return HeartBeat::getInstance().systemDate() / 1000;
}

constexpr uint32_t NO_END = PayDirectStaticType::PAY_DIRECT_LIMIT_NUM;

}  // namespace

void PayGiftData::updateGift(const Offer& vo) {
    if (vo->nStartTime == PayGiftReceiveVo::FROM_CREATION) {
        const uint32_t created = CityData::player ? CityData::player->createTime : 0;
        vo->nStartTime = created;
        // Until here nEndTime is a length: creation 1000 and length 500 give 1500, written into
        // the caller's shared object.
        vo->nEndTime = created + vo->nEndTime;
        if (vo->nEndTime < nowSeconds()) return;
    }
    _gifts.put(vo->idData, vo);
}

const PayGiftData::Ids& PayGiftData::listGift() {
    _gifts.sortKeys([](const PayGiftReceiveVo& a, const PayGiftReceiveVo& b) { return a.nData3 < b.nData3; });
    return _gifts.keys();
}

PayGiftData::Ids PayGiftData::rankTotal() const {
    Ids ids;
    const int64_t now = nowSeconds();
    Offer permanent;
    Offer timed;
    for (const Offer& goal : _totals.records()) {
        const bool claimsLeft = goal->nGotCount < goal->nMaxGetCount;
        // Tested before the clock, so a goal without an end never takes the timed place.
        if (goal->nEndTime == NO_END) {
            if (!permanent && claimsLeft) permanent = goal;
        } else if (goal->nEndTime > now && !timed && claimsLeft) {
            timed = goal;
        }
    }
    if (permanent && permanent->nData2 != 0 && permanent->idData != 0) ids.push_back(permanent->idData);
    if (timed && timed->idData != 0) ids.push_back(timed->idData);
    return ids;
}

void PayGiftData::dataDispose() {
    _gifts.clear();
    _totals.clear();
    initCheckGiftBo = false;
    initCheckTotalBo = false;
}

}  // namespace game
