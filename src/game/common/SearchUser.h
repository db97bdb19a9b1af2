#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/SendVo.h"

namespace game {

// Request record of 5084 (`PLAYER_SEARCH`): a name, or part of one, and the
// kind of search (0 the friend search, 1 the mail recipient and the more
// menu, 2 the alliance invitation page).
class SearchUserSendVo : public SendVo {
public:
    SearchUserSendVo();

    std::string szName;
    uint32_t rang = 0;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5084: u16 result 0, u16 the kind of search, then the name's
// UTF-8 to the end of the frame (no length, terminator or fill).
using SearchUserSend = FieldsSendOf<SearchUserSendVo>;

// Reply reader of 5084, which opens with a result and no action: 0 a reply
// in one frame, 2 a frame that more follow, 3 the last; another is shown in
// the error dialog and ends the reading. The count of the frame's players
// stands where other replies carry their result. The frames of one reply are gathered into one record; each
// player refills the stored record of its id or a new one and is filed (by
// whether it has alliance initials). The last frame tells the search views.
class SearchUserRecive : public HeaderReceive {
protected:
    // The first two words are the result and the count.
    void body(uint16_t result, uint16_t count, WireReader& in) override;
};

}  // namespace game
