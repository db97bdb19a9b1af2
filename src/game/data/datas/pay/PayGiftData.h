#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/datas/KeyedList.h"
#include "game/data/vo/pay/PayGiftReceiveVo.h"

namespace game {

// The gift packs and the cumulative-recharge goals on offer, each by id.
class PayGiftData : public IDataDispose, public DataStore<PayGiftData> {
public:
    using Offer = std::shared_ptr<PayGiftReceiveVo>;
    using Ids = std::vector<uint32_t>;

    // A pack query, and a goal query, has been answered.
    bool initCheckGiftBo = false;
    bool initCheckTotalBo = false;

    // Files a pack. A pack timed from the player's creation runs from the
    // creation for its length; one whose end has passed is not kept.
    void updateGift(const Offer& vo);
    void removeGift(const PayGiftReceiveVo& vo) { _gifts.remove(vo.idData); }
    Offer getGiftVo(uint32_t id) const { return _gifts.get(id); }
    // The pack ids ordered by their place (sorted in place).
    const Ids& listGift();

    void updateTotal(const Offer& vo) { _totals.put(vo->idData, vo); }
    void removeTotal(const PayGiftReceiveVo& vo) { _totals.remove(vo.idData); }
    Offer getTotalVo(uint32_t id) const { return _totals.get(id); }
    Ids listTotal() const { return rankTotal(); }
    // The goals to show, at most two: the first permanent goal with claims
    // left, then the first running or coming timed goal with claims left.
    Ids rankTotal() const;

    // The offers and the answered flags go, so the next login asks again.
    void dataDispose() override;

private:
    friend class DataStore<PayGiftData>;
    PayGiftData() = default;

    KeyedList<uint32_t, PayGiftReceiveVo> _gifts;
    KeyedList<uint32_t, PayGiftReceiveVo> _totals;
};

}  // namespace game
