#pragma once

#include <cstdint>
#include <vector>

namespace testpeer {

class PeerPlayerState;
class TestPeer;
struct PeerOptions;

// The game server's small answers to the queries the client sends once its
// city has been streamed: every query gets one valid reply that holds no
// records (empty lists, no offers, no chat history), so that the client
// reaches a steady state. The resource, record, small-action and system
// queries are answered elsewhere (PeerPlayerState, the peer's defaults).
// Every query must come after the login and open with its action code.
class PeerInitialBatch {
public:
    // The protocol ids answered here.
    static const std::vector<uint16_t>& protocols();

    // Installs the handlers on the game server of `peer`.
    static void install(TestPeer& peer);
    // The player-state answers of the sample account: 1000 gold and the
    // account's amount of every other resource at the server time, no
    // station and no free award to claim, and the account's tutorial record.
    static void answerSampleAccount(PeerPlayerState& state, const PeerOptions& options);
    // The join-alliance award the sample account's question (5008 action 10) names: 200 gold.
    static std::vector<uint32_t> sampleJoinAward();
};

}  // namespace testpeer
