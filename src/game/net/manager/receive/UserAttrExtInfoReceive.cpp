/*
 * Steps over the counted values of a successful reply without keeping them.
 */
#include "game/net/manager/receive/UserAttrExtInfoReceive.h"

#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

void UserAttrExtInfoReceive::body(uint16_t, uint16_t result, WireReader& in) {
    if (result != 0) {
        showResultError(Protocol::USER_ATTR_EXT_INFO, result, true);
        return;
    }
    // A count of 3 skips 24 bytes; 0 skips none.
    in.skip(in.countU32(VALUE_SIZE) * VALUE_SIZE);
}

}  // namespace game
