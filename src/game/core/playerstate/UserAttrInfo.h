#pragma once

#include <cstddef>
#include <cstdint>

#include "game/net/manager/ReceiveAction.h"

namespace game {

class PlayerVo;

// Reply 5003 (`USER_ATTR_INFO`), pushed by the server: a u16 word the client
// does not use, a u16 count and that many 8-byte entries (attribute index,
// value). Every value is stored in the player's attributes; income and
// capacity attributes restart the prediction of their resource from now,
// crediting nothing for time already past, and a few indexes have copies in
// the player record.
class UserAttrInfoReceive : public ReceiveAction {
public:
    static constexpr size_t ENTRY_SIZE = 8;

    void processor(rt::ByteArray& bytes) override;

private:
    static void apply(PlayerVo& player, uint32_t index, uint32_t value, uint32_t now);
};

}  // namespace game
