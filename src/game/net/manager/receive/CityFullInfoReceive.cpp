/*
 * Walks the layout with skips alone and keeps nothing; the parts end at 116, 180 and 182 bytes.
 */
#include "game/net/manager/receive/CityFullInfoReceive.h"

#include "game/net/core/WireReader.h"

namespace game {

void CityFullInfoReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    in.skip(FIXED_SIZE);
    if (in.hasMore()) in.skip(SIGNATURE_SIZE);
    if (in.hasMore()) in.skip(HOME_GROUP_SIZE);
}

}  // namespace game
