#pragma once

#include <memory>

#include "game/data/datas/DataStore.h"
#include "game/module/hero/net/HeroInfo.h"

namespace game {

// The hero of another player, as the hero screen shows it when opened for
// someone else: the last such reply, whoever it belongs to.
class OtherHeroInfomationData : public IDataDispose, public DataStore<OtherHeroInfomationData> {
public:
    void update(const std::shared_ptr<const HeroInfoReceiveVo>& hero) { _otherHeroVo = hero; }
    // The record, or null before the first reply of this login.
    const std::shared_ptr<const HeroInfoReceiveVo>& otherHeroVo() const { return _otherHeroVo; }

    void dataDispose() override { _otherHeroVo.reset(); }

private:
    friend class DataStore<OtherHeroInfomationData>;
    OtherHeroInfomationData() = default;

    std::shared_ptr<const HeroInfoReceiveVo> _otherHeroVo;
};

}  // namespace game
