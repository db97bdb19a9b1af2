#pragma once

// The bytes of an item request (5031) as the client writes them, for the
// tests that compare the builders' frames.

#include <cstdint>

#include "game/net/support/WireBytes.h"

namespace itemtest {

// The head: action, result 0, user, item id (low word; high 0), type,
// count, data 1 and 2, configuration count, end flag 0 and record count.
inline nettest::WireBytes itemHead(uint32_t action, uint32_t user, uint32_t idLow, uint32_t type,
                                   uint32_t count, uint32_t data1, uint32_t data2, uint32_t configCount,
                                   uint32_t records) {
    return nettest::WireBytes()
        .u16(action)
        .u16(0)
        .u32(user)
        .u64(idLow, 0)
        .u32(type)
        .u32(count)
        .u32(data1)
        .u32(data2)
        .u32(configCount)
        .u16(0)
        .u16(records);
}

// One item record after the head: id, type, amount, life time 0, data 1 and 2.
inline nettest::WireBytes withItemRecord(nettest::WireBytes bytes, uint32_t idLow, uint32_t type,
                                         uint32_t amount, uint32_t data1, uint32_t data2) {
    return bytes.u64(idLow, 0).u32(type).u32(amount).u32(0).u32(data1).u32(data2);
}

}  // namespace itemtest
