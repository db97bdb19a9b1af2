#pragma once

#include <cstdint>

#include "peer/Wire.h"

namespace testpeer {

class PeerConnection;

// What every handler of a logged-in client's request does first and what
// every answer opens with.
class PeerRequest {
public:
    // The request's action; its result word must be 0.
    static uint16_t action(WireReader& body);
    // A request before the login is a fault of the client.
    static void requireLogin(const PeerConnection& connection);
    // A server frame opened with the u16 action and u16 result.
    static FrameWriter reply(uint16_t protocol, uint16_t action, uint16_t result);
};

}  // namespace testpeer
