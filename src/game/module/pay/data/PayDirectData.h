#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/datas/KeyedList.h"
#include "game/module/pay/data/PayDirectVo.h"

namespace game {

// The recharge tiers on offer, by tier id in order of first arrival.
class PayDirectData : public IDataDispose, public DataStore<PayDirectData> {
public:
    // A tier query has been answered; the tier page asks only while it is false.
    bool initCheckBo = false;

    const std::vector<uint32_t>& payIdList() const { return _tiers.keys(); }
    void updatePayId(const std::shared_ptr<PayDirectVo>& vo) { _tiers.put(vo->idPay, vo); }
    std::shared_ptr<PayDirectVo> getOnePayVo(uint32_t id) const { return _tiers.get(id); }
    void removeOne(const PayDirectVo& vo) { _tiers.remove(vo.idPay); }

    void dataDispose() override {
        _tiers.clear();
        initCheckBo = false;
    }

private:
    friend class DataStore<PayDirectData>;
    PayDirectData() = default;

    KeyedList<uint32_t, PayDirectVo> _tiers;
};

}  // namespace game
