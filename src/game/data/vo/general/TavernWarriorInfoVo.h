#pragma once

#include <cstdint>

namespace game {

// One item line of the training ground's recruitment.
class TavernWarriorInfoVo {
public:
    uint32_t idItemType = 0;
    uint32_t nData1 = 0;
    uint32_t nData2 = 0;
    uint32_t nCount = 0;

    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("idItemType", vo.idItemType).n("nData1", vo.nData1).n("nData2", vo.nData2).n("nCount", vo.nCount);
    }
};

}  // namespace game
