#pragma once

#include <cstdint>

namespace game {

// The schedule of one activity, in seconds of the server clock: announced
// from `nPrepareTime`, running from `nStartTime`, over from `nEndTime`.
class ActivityTimeVo {
public:
    uint32_t nType = 0;
    uint32_t nPrepareTime = 0;
    uint32_t nStartTime = 0;
    uint32_t nEndTime = 0;

    // One schedule as the schedule replies carry it and the requests send it.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("nType", vo.nType).n("nPrepareTime", vo.nPrepareTime).n("nStartTime", vo.nStartTime);
        f.n("nEndTime", vo.nEndTime);
    }
};

}  // namespace game
