#pragma once

#include <memory>

#include "game/data/datas/DataStore.h"
#include "game/data/vo/VipVo.h"

namespace game {

// The VIP record of the last VIP reply; null before the first and after logout.
class VIPData : public IDataDispose, public DataStore<VIPData> {
public:
    std::shared_ptr<const VipVo> vip() const { return _vip; }
    // Keeps the first record; later ones are copied into it, so a view
    // holding the record sees the new values. Then copies the experience and
    // the end time into the player record.
    void addVipvo(const VipVo& vipvo);

    void dataDispose() override { _vip.reset(); }

private:
    friend class DataStore<VIPData>;
    VIPData() = default;

    std::shared_ptr<VipVo> _vip;
};

}  // namespace game
