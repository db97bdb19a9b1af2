#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/vo/alliancevo/AllianceSearchInfoVo.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/ReceiveAction.h"
#include "game/net/vo/SendVo.h"

namespace game {

// Request record of 5085 (`ALLIANCE_SEARCH_INFO`): the name searched for.
class AllianceSearchSendVo : public SendVo {
public:
    AllianceSearchSendVo();

    std::string szName;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5085 from the fields of AllianceSearchSendVo; 36 bytes.
using AllianceSearchSend = FieldsSendOf<AllianceSearchSendVo>;

// One frame of the alliances found.
struct AllianceSearchReceiveVo {
    int16_t sCount = 0;
    std::string szName;  // the name searched, as the server returns it
    std::vector<AllianceSearchInfoVo> stInfo;

    // The body behind the i16 result.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.s("sCount", vo.sCount).sz("szName", vo.szName, 32).counted("stInfo", vo.stInfo, vo.sCount);
    }
};

// Reader of 5085, opening with its i16 result (0 whole, 2 more to come, 3 the
// last frame; others are shown as an error). A frame that does not continue a
// reply begins a new one and empties the store first; a whole reply tells the
// search views.
class AllianceSearchReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;

private:
    // The last accepted frame said more were to come.
    bool _continues = false;
};

}  // namespace game
