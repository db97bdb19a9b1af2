/*
 * Builds the error for a short read; the cursor stays where it was.
 */
#include "runtime/codec/AmfInput.h"

#include <fmt/format.h>

namespace rt {

void AmfInput::throwShort(size_t count) const {
    throw DecodeError(fmt::format("AMF: {} bytes wanted at offset {} but {} left", count, _pos, remaining()));
}

}  // namespace rt
