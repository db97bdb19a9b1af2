/*
 * Keeps whether the join award was given as the lowest bit of one mark's data, and tells the
 * client when it is set.
 */
#include "peer/PeerJoinAward.h"

#include <algorithm>

#include "peer/PeerFrames.h"
#include "peer/PeerSmallItems.h"
#include "peer/TestPeer.h"

namespace testpeer {

namespace {

constexpr uint32_t FREE_GOLD_MARK = 1;
constexpr uint16_t JOIN_AWARD_GIVEN = 11;

}  // namespace

bool joinAwardGiven(const PeerSmallItems& marks) {
    return std::any_of(marks.marks.begin(), marks.marks.end(), [](const PeerSmallItems::Mark& m) {
        return m.id == FREE_GOLD_MARK && (m.data & 1) != 0;
    });
}

void giveJoinAward(PeerConnection& connection, PeerSmallItems& marks) {
    auto mark = std::find_if(marks.marks.begin(), marks.marks.end(),
                             [](const PeerSmallItems::Mark& m) { return m.id == FREE_GOLD_MARK; });
    if (mark == marks.marks.end()) mark = marks.marks.insert(marks.marks.end(), {0, FREE_GOLD_MARK, 0, 0});
    // Sets bit 0 and keeps the others, so data 4 becomes 5. Repeating the call leaves the mark
    // unchanged but sends both messages again.
    mark->data |= 1;
    marks.pushMarks(connection);
    connection.send(PeerFrames::smallAction(JOIN_AWARD_GIVEN, 0, {}));
}

}  // namespace testpeer
