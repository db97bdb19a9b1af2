#pragma once

#include <memory>

#include "game/data/datas/DataStore.h"
#include "game/module/watchTower/net/WatchMarchDetail.h"

namespace game {

// The one march detail last asked for at the watchtower. The store keeps a
// record of its own that every later reply is copied into.
class WatchTowerListData : public IDataDispose, public DataStore<WatchTowerListData> {
public:
    void update(const WatchMarchDetailReceiveVo& detail);
    // The detail, or null before the first reply of this login.
    std::shared_ptr<const WatchMarchDetailReceiveVo> watchVo() const { return _watchVo; }

    void dataDispose() override { _watchVo.reset(); }

private:
    friend class DataStore<WatchTowerListData>;
    WatchTowerListData() = default;

    std::shared_ptr<WatchMarchDetailReceiveVo> _watchVo;
};

}  // namespace game
