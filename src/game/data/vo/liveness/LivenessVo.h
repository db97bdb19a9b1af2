#pragma once

#include <cstdint>

namespace game {

// The day's progress in one kind of daily activity.
class LivenessVo {
public:
    uint32_t livenessTypeID = 0;  // the `type` of the activity's "liveness" row
    uint32_t nCount = 0;          // times done today; complete at the row's `max`
    uint32_t nParam = 0;

    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("livenessTypeID", vo.livenessTypeID).n("nCount", vo.nCount).n("nParam", vo.nParam);
    }
};

}  // namespace game
