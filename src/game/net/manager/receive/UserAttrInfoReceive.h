#pragma once

#include <cstddef>

#include "game/net/manager/ReceiveAction.h"

namespace game {

// Reply reader of 5003 (`USER_ATTR_INFO`): a u16 word the client does not
// use, a u16 count and that many 8-byte entries (attribute index, value).
// The layout is checked here; the player state applies the entries.
class UserAttrInfoReceive : public ReceiveAction {
public:
    static constexpr size_t ENTRY_SIZE = 8;

    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
