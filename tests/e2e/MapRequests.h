// The country map's requests as the peer received them, read back from its record.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "E2EFixture.h"
#include "peer/TestPeer.h"
#include "peer/Wire.h"

namespace e2e {

// A 5205 request: its action, its two parameters (a cell, or the view size in cells), the kingdom and the
// object id; with the whole body.
struct MapQuery {
    uint16_t action = 0;
    uint32_t param1 = 0, param2 = 0, kingdom = 0;
    uint64_t id = 0;
    std::vector<uint8_t> body;
};

inline std::vector<MapQuery> mapQueries(const testpeer::TestPeer& peer) {
    std::vector<MapQuery> out;
    for (const auto& frame : peer.frames(testpeer::Role::Game, 5205)) {
        testpeer::WireReader body(frame.body());
        MapQuery q;
        q.action = body.u16();
        body.u16();
        q.param1 = body.u32();
        q.param2 = body.u32();
        q.kingdom = body.u32();
        q.id = body.u64();
        q.body = bodyOf(frame);
        out.push_back(q);
    }
    return out;
}

// The body of a 5205 request as the client writes it.
inline std::vector<uint8_t> mapQueryBody(uint16_t action, uint32_t param1, uint32_t param2, uint32_t kingdom,
                                         uint64_t id = 0) {
    return Words().u16(action).u16(0).u32(param1).u32(param2).u32(kingdom).u64(id).bytes;
}

// A 5207 request: its action, the march type, the cell, the march, the general and the troops sent.
struct MarchOperation {
    uint16_t action = 0, marchType = 0;
    uint32_t param = 0, x = 0, y = 0;
    uint64_t march = 0, general = 0;
    std::vector<std::pair<uint32_t, uint32_t>> troops;
};

inline std::vector<MarchOperation> marchOperations(const testpeer::TestPeer& peer) {
    std::vector<MarchOperation> out;
    for (const auto& frame : peer.frames(testpeer::Role::Game, 5207)) {
        testpeer::WireReader body(frame.body());
        MarchOperation o;
        o.action = body.u16();
        body.u8();
        const uint32_t count = body.u8();
        o.marchType = body.u16();
        body.u16();
        body.u32();
        o.param = body.u32();
        body.u32();
        o.x = body.u32();
        o.y = body.u32();
        o.march = body.u64();
        o.general = body.u64();
        for (uint32_t i = 0; i < count && body.left() >= 8; ++i) {
            const uint32_t type = body.u32();
            o.troops.emplace_back(type, body.u32());
        }
        out.push_back(o);
    }
    return out;
}

}  // namespace e2e
