#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace testpeer {

class PeerConnection;
class TestPeer;
struct ReceivedFrame;

// The game server's small messages, installed as handlers of a peer: the
// error reports and signatures (5009), the gift codes (5010), the server
// marks (5006, pushed after the mark query 5001 action 102) and the badge
// counters (5125). A refused request is answered with its action and one
// of the result codes below and changes nothing.
class PeerSmallItems {
public:
    // 5009.
    static constexpr uint16_t EMPTY_TEXT = 1;  // a report without text
    static constexpr uint16_t TOO_LONG = 2;    // a signature beyond `maxSignature` bytes
    // 5010.
    static constexpr uint16_t NO_CODE = 1;       // not a code of the server
    static constexpr uint16_t CODE_USED = 2;     // redeemed already
    static constexpr uint16_t WRONG_PLAYER = 3;  // not the logged-in city and player
    static constexpr uint16_t NOT_SUPPORTED = 9;

    struct Mark {
        uint32_t type = 0, id = 0, endTime = 0;
        uint64_t data = 0;
    };

    explicit PeerSmallItems(TestPeer& peer);
    PeerSmallItems(const PeerSmallItems&) = delete;
    PeerSmallItems& operator=(const PeerSmallItems&) = delete;

    std::vector<std::string> reports;
    std::string signature;
    size_t maxSignature = 80;
    // The gift codes and whether each has been redeemed.
    std::map<std::string, bool> codes;
    std::vector<Mark> marks;
    // The badge counters by tip type.
    std::map<uint16_t, uint16_t> tips;

    // 5009: the head and the text as a server frame carries it (a plain byte count).
    static std::vector<uint8_t> miniItems(uint16_t action, uint16_t result, uint32_t data1,
                                          std::string_view text);
    // 5006: every mark held, as the server pushes them at any time.
    void pushMarks(PeerConnection& connection);
    // 5125: every badge counter held, as the server pushes them when one changes.
    void pushTips(PeerConnection& connection) const;

private:
    void answerMiniItems(PeerConnection& connection, const ReceivedFrame& frame);
    void answerCard(PeerConnection& connection, const ReceivedFrame& frame);
    void answerTips(PeerConnection& connection, const ReceivedFrame& frame);

    TestPeer& _peer;
};

}  // namespace testpeer
