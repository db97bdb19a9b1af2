#pragma once

#include <cstddef>
#include <string>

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

// Writes request 5085: u16 0, u16 0, the name in 32 bytes; 36 bytes.
using AllianceSearchSend = FieldsSendOf<AllianceSearchSendVo>;

// Reader of 5085, one frame of the alliances found: i16 result (0 whole, 2
// more to come, 3 the last frame; others are shown as an error), i16 count,
// the name in 32 bytes, then 168-byte alliances (i32 id, four i16, i32 gift
// level, two U64Pair, texts of 8, 32, 32 and 64 bytes). A frame that does not
// continue a reply begins a new one and empties the store first; a whole
// reply tells the search views.
class AllianceSearchReceive : public ReceiveAction {
public:
    static constexpr size_t ENTRY_SIZE = 168;

    void processor(rt::ByteArray& bytes) override;

private:
    // The last accepted frame said more were to come.
    bool _continues = false;
};

}  // namespace game
