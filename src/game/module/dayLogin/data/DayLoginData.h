#pragma once

#include <cstdint>
#include <memory>

#include "game/data/datas/DataStore.h"

namespace game {

// One reward of the daily sign-in.
class DayLoginVo {
public:
    uint32_t day = 0;
    // 1 not yet due, RECEIVE_STATE waiting to be claimed, 3 claimed.
    uint32_t state = 0;
};

// The daily sign-in rewards of the daily-login reply; cleared on logout.
class DayLoginData : public IDataDispose, public DataStore<DayLoginData> {
public:
    static constexpr uint32_t RECEIVE_STATE = 2;

    // The seventh day's reward; null until the daily-login reply.
    std::shared_ptr<DayLoginVo> dayData7;

    void dataDispose() override { dayData7.reset(); }

private:
    friend class DataStore<DayLoginData>;
    DayLoginData() = default;
};

}  // namespace game
