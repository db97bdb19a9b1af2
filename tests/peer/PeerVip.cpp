/*
 * Keeps the player's six VIP values in one array, answers the client's query from it and pushes
 * changes to the client. The points and end-time pushes write the array and the account's cities
 * before they send, so a later query agrees with the push. The effects push stores nothing.
 */
#include "peer/PeerVip.h"

#include "game/module/vip/net/VipInfo.h"
#include "game/net/core/FieldsWrite.h"
#include "peer/PeerPlayerState.h"
#include "peer/PeerRequest.h"
#include "peer/TestPeer.h"

namespace testpeer {

namespace {

constexpr uint16_t VIP_INFO = 5021;
constexpr uint16_t REQUEST_VIP = 1;

}  // namespace

PeerVip::PeerVip(TestPeer& peer, PeerPlayerState& state) : _peer(peer), _state(state) {
    // The handler captures `this`, so this object must live as long as the peer may call it.
    peer.setHandler(Role::Game, VIP_INFO,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerVip(c, f); });
}

void PeerVip::answerVip(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = PeerRequest::action(body);
    // A non-zero value or trailing bytes end the request with an exception, before the login check
    // and any reply.
    for (int i = 0; i < 6; ++i)
        if (body.u32() != 0) throw WireError("the VIP request's values must be 0");
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    // An unsupported action is still answered, with the error status and no values.
    FrameWriter reply = PeerRequest::reply(VIP_INFO, action, action == REQUEST_VIP ? 0 : NOT_SUPPORTED);
    if (action == REQUEST_VIP) {
        game::VIPReceiveVo vo;
        vo.vip = {vip[0], vip[1], vip[2], vip[3], vip[4], vip[5]};
        reply.raw(game::FieldsWrite::bytesOf(vo));
    }
    connection.send(reply.bytes());
}

bool PeerVip::pushPoints(uint32_t points) {
    // Stored even when the send fails. The level in `vip[2]` is not recomputed from the points.
    vip[1] = points;
    // The account's city keeps them too, for the next city list.
    for (PeerCity& city : _peer.options().account.cities) city.vipExp = points;
    return _peer.sendTo(Role::Game, PeerFrames::userAttrs({{VIP_EXP, points}}));
}

bool PeerVip::pushEndTime(uint32_t endTime) {
    vip[0] = endTime;
    for (PeerCity& city : _peer.options().account.cities) city.vipEndTime = endTime;
    return _peer.sendTo(Role::Game, PeerFrames::userAttrs({{VIP_END_TIME, endTime}}));
}

bool PeerVip::pushEffects(uint16_t action, const std::vector<PeerFrames::Effect>& effects) {
    return _peer.sendTo(Role::Game, PeerFrames::itemEffects(action, 0, _state.userId, effects));
}

}  // namespace testpeer
