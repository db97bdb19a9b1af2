#pragma once

#include <cstdint>
#include <memory>

#include "game/data/datas/DataStore.h"

namespace game {

// One entry of the daily sign-in: the seven-day cycle or a milestone.
class DataLoginVo {
public:
    static constexpr uint32_t TYPE_CYCLE = 1;
    static constexpr uint32_t TYPE_MILESTONE = 2;

    uint32_t type = 0;
    uint32_t state = 0;  // a state of `DayLoginData`
    uint32_t dayCount = 0;
    uint32_t nParam = 0;  // unread

    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.s("type", vo.type).s("state", vo.state).n("dayCount", vo.dayCount).n("nParam", vo.nParam);
    }
};

// The daily sign-in: the total days signed in, the entry of the seven-day
// cycle and those of the three milestones, and the last claim asked for;
// cleared on logout.
class DayLoginData : public IDataDispose, public DataStore<DayLoginData> {
public:
    static constexpr uint32_t NO_RECEIVE_STATE = 1;
    static constexpr uint32_t RECEIVE_STATE = 2;
    static constexpr uint32_t HAS_RECEIVE_STATE = 3;

    uint32_t totalDay = 0;
    // Each null until the sign-in state arrives.
    std::shared_ptr<DataLoginVo> dayData7;
    std::shared_ptr<DataLoginVo> dayDataUp7;
    std::shared_ptr<DataLoginVo> dayData15;
    std::shared_ptr<DataLoginVo> dayData30;
    // The kind and the day of the last claim, remembered as it is sent.
    uint32_t receiveType = 0;
    uint32_t receiveCount = 0;

    void dataDispose() override;

private:
    friend class DataStore<DayLoginData>;
    DayLoginData() = default;
};

}  // namespace game
