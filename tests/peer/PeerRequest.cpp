/*
 * Handles the two words, action and result, that open most requests and answers; reading the
 * action leaves the body at the request's own data, and a broken rule throws WireError.
 */
#include "peer/PeerRequest.h"

#include "peer/PeerConnection.h"

namespace testpeer {

uint16_t PeerRequest::action(WireReader& body) {
    const uint16_t action = body.u16();
    if (body.u16() != 0) throw WireError("the result word of a request must be 0");
    return action;
}

void PeerRequest::requireLogin(const PeerConnection& connection) {
    if (!connection.loggedIn) throw WireError("request before the login");
}

FrameWriter PeerRequest::reply(uint16_t protocol, uint16_t action, uint16_t result) {
    FrameWriter frame(protocol);
    frame.u16(action).u16(result);
    return frame;
}

}  // namespace testpeer
