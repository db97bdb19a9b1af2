/*
 * Reads the two header words in wire order and passes them on with the same reader, now placed
 * behind them.
 */
#include "game/net/manager/HeaderReceive.h"

#include "game/net/core/WireReader.h"
#include "runtime/codec/ByteArray.h"

namespace game {

// A frame too short for the header throws before `body` runs; judging `result` is left to `body`.
void HeaderReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    uint16_t action = in.u16();
    uint16_t result = in.u16();
    body(action, result, in);
}

}  // namespace game
