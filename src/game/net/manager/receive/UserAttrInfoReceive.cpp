/*
 * Steps over the counted entries without storing them; 5 entries skip 40 bytes.
 */
#include "game/net/manager/receive/UserAttrInfoReceive.h"

#include "game/net/core/WireReader.h"

namespace game {

void UserAttrInfoReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    in.u16();
    in.skip(in.countU16(ENTRY_SIZE) * ENTRY_SIZE);
}

}  // namespace game
