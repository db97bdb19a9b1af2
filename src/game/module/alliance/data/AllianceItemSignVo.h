#pragma once

#include <cstdint>
#include <string>

namespace game {

// One wish for a good of the alliance honour shop, or one line of the shop's
// usage or purchase record.
class AllianceItemSignVo {
public:
    // The count of a wish line that withdraws the wish.
    static constexpr uint32_t WITHDRAWN = 999999;

    uint32_t idItemType = 0;  // in a usage line, the value that keys the line
    uint32_t nItemData1 = 0;  // in a usage line, the amount paid
    uint32_t nItemData2 = 0;  // in a usage line, the honour
    uint32_t nConfigCount = 0;
    uint32_t nCount = 0;
    uint32_t nTime = 0;
    std::string szSignerName;

    // The line as the answers of 5112 carry it (a request sends the name bare).
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("idItemType", vo.idItemType).n("nItemData1", vo.nItemData1).n("nItemData2", vo.nItemData2);
        f.n("nConfigCount", vo.nConfigCount).n("nCount", vo.nCount).n("nTime", vo.nTime);
        f.sz("szSignerName", vo.szSignerName, 32);
    }
};

}  // namespace game
