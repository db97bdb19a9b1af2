#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace testpeer {

class PeerConnection;
class TestPeer;
struct ReceivedFrame;

// The game server's alliance list offered for joining: a 5107 request is
// answered by its 5107 reply and one 5108 frame (flag 1) with as many of
// `alliances` as were wanted, past the ids the client already holds. A
// search by name (5085) finds the alliances whose name holds the text
// searched, in frames of `perPage` (results 2, ..., 3; one frame alone 0).
class PeerAlliances {
public:
    struct Alliance {
        uint32_t id = 0;
        uint16_t members = 0, giftLevel = 1, recruit = 0;
        std::string initials, name, leader, headLine;
        uint16_t icon = 1;
        uint64_t kills = 0, power = 0;
    };

    // The sample world's 25 alliances, open and closed: the Wolves and the
    // Ravens first, one with a full member list, one with a kill count past
    // 32 bits and one whose emblem has no picture row.
    static std::vector<Alliance> sampleWorld();

    explicit PeerAlliances(TestPeer& peer);
    PeerAlliances(const PeerAlliances&) = delete;
    PeerAlliances& operator=(const PeerAlliances&) = delete;

    std::vector<Alliance> alliances;
    size_t perPage = 2;

private:
    void answerList(PeerConnection& connection, const ReceivedFrame& frame);
    void answerSearch(PeerConnection& connection, const ReceivedFrame& frame);
};

}  // namespace testpeer
