/*
 * Puts a teleport handler in front of whatever already serves the small-action message, and sends
 * the holy-land state on demand. The handler reads the action first and passes other actions on; a
 * teleport is checked in full, then moves the city on the shared map and is answered.
 */
#include "peer/PeerTeleport.h"

#include "peer/PeerConnection.h"
#include "peer/PeerFrames.h"
#include "peer/PeerMap.h"
#include "peer/Wire.h"

namespace testpeer {

namespace {

constexpr uint16_t CHANGE_POS = 7, HOLY_LAND_STATE = 8;

}  // namespace

PeerTeleport::PeerTeleport(TestPeer& peer, PeerMap& map) : _peer(peer), _map(map) {
    // Fetched before setHandler replaces it and captured by value; a handler installed later would
    // not be chained here. It receives the whole frame, since only the local reader has advanced.
    TestPeer::Handler before = peer.handler(Role::Game, PeerFrames::SMALL_ACTION);
    peer.setHandler(Role::Game, PeerFrames::SMALL_ACTION,
                    [this, before](PeerConnection& c, const ReceivedFrame& f) {
                        WireReader in(f.body());
                        const uint16_t action = in.u16();
                        if (action != CHANGE_POS) {
                            if (before) before(c, f);
                            return;
                        }
                        if (in.u16() != 0) throw WireError("the result word must be 0");
                        if (in.u32() != 3) throw WireError("a teleport carries x, y and the kingdom");
                        const uint32_t x = in.u32(), y = in.u32(), kingdom = in.u32();
                        in.expectEnd();
                        if (!c.loggedIn) throw WireError("a teleport before the login");
                        PeerMapObject* city = _map.object(_map.playerCity);
                        // The city is tested first because the move below dereferences it; a map
                        // without one refuses the teleport too.
                        if (!city || kingdom != _map.kingdom || _map.objectAt(kingdom, x, y)) {
                            c.send(PeerFrames::smallAction(CHANGE_POS, REFUSED, {}));
                            return;
                        }
                        _map.teleport(city->id, x, y);
                        c.send(PeerFrames::smallAction(CHANGE_POS, 0, {x, y, kingdom}));
                    });
}

void PeerTeleport::pushHolyLandState(uint32_t state) {
    _peer.sendTo(Role::Game, PeerFrames::userAttrExt(HOLY_LAND_STATE, 0, {state}));
}

}  // namespace testpeer
