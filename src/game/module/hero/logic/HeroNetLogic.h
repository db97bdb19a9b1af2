#pragma once

#include <cstdint>
#include <string>

#include "game/data/datas/DataStore.h"
#include "game/net/core/CommonNet.h"

namespace game {

// The hero's requests, and whether the signed-in account's own hero record
// has been read (its first one reports the role to the channel SDK). The flag
// is the sign-in's: logout clears it, so each signed-in account is reported,
// and a move to another server keeps it, so the account is not reported again.
class HeroNetLogic : public IDataDispose, public DataStore<HeroNetLogic> {
public:
    // 5122 action 1: pays the bounty money for the captured hero.
    static void heroActReward(uint32_t money);
    // 5122 action 2.
    static void heroActRevive();
    // 5122 action 3: a new hero with that portrait and name.
    static void heroActRecruitNew(uint32_t icon, const std::string& name);
    // 5122 action 4: sets the portrait.
    static void heroChangeIcon(uint32_t icon);

    bool heroSystemBo = false;

    void dataDispose() override {
        if (!CommonNet::isServerMove) heroSystemBo = false;
    }

private:
    friend class DataStore<HeroNetLogic>;
    HeroNetLogic() = default;
};

}  // namespace game
