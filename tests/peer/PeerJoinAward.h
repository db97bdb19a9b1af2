#pragma once

namespace testpeer {

class PeerConnection;
class PeerSmallItems;

// The server giving the join-alliance award to a player who has just joined
// a first alliance: mark 1 gains bit 0 (added when missing), the marks are
// pushed (5006) and the award announced (5008 action 11).
void giveJoinAward(PeerConnection& connection, PeerSmallItems& marks);
// Whether the award has been given: mark 1's bit 0.
bool joinAwardGiven(const PeerSmallItems& marks);

}  // namespace testpeer
