#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "peer/PeerFrames.h"
#include "peer/PeerRules.h"

namespace testpeer {

class PeerBuildings;
class PeerConnection;
class PeerItems;
class PeerPlayerState;
class TestPeer;
struct PeerCity;
struct ReceivedFrame;

// The game server's hero equipment (message 5032), installed as handlers of
// a peer. The list is answered in frames of `piecesPerPage` pieces, the last
// with the end flag 1 and the bag size. Wearing a piece takes off the piece
// worn in its slot; wearing, taking off and the gem slot actions are answered
// with their head and followed by an update push of the changed pieces; a
// gem set is spent from the bag (or bought) and one taken out goes back to
// the bag as a new stack. A break-down answers with the piece and is
// followed by its removal. A forge order paid in gold (`forgePrice`) adds a
// piece of that type, pushed as an addition; a queued order costs the coins of
// the type's recipe and takes the piece's making time, as `rules` configure
// them and the order screen promises them (`forgeCoins` and
// `defaultForgeSeconds` for a type without rows), and is pushed as a forging
// job (5082 action 2, type 6, data 1 the type). With `runJobs` the job joins the building jobs, so that
// a speed-up or a cancel (5082 actions 3 and 6) ends it; a finished one adds
// the piece. Without it the peer does not finish the job. A gem composition makes
// each gem of the next level from `gemsPerCompose` of the level below, taken
// from the bag, and puts the made ones into the bag as a new stack; both go
// to the client as item pushes before the answer. A refused request is
// answered with its action and one of the result codes below and changes
// nothing; every request body is checked against its layout.
class PeerEquipment {
public:
    static constexpr uint16_t EQUIP_INFO = 5032;

    // Result codes of refused requests.
    static constexpr uint16_t NO_PIECE = 1;       // no piece of that id
    static constexpr uint16_t ALREADY = 2;        // worn already, or not worn to take off
    static constexpr uint16_t BAD_SLOT = 3;       // a gem slot outside 1 to 4, or empty or taken
    static constexpr uint16_t NO_GEM = 4;         // the gem is neither held nor for sale
    static constexpr uint16_t NO_GOLD = 5;        // the forge price is more than the gold held
    static constexpr uint16_t NOT_SUPPORTED = 6;  // an action the peer does not serve
    static constexpr uint16_t NO_COINS = 7;       // the queued forge price is more than the coins held
    static constexpr uint16_t FEW_GEMS = 8;       // not enough gems of the level below, or no level below

    static constexpr uint32_t COINS = 102;
    static constexpr uint32_t FORGE_QUEUE_TYPE = 6;

    struct Piece {
        uint64_t id = 0;
        uint32_t type = 0, amount = 1, endTime = 0, star = 0, state = 0;
        std::array<uint32_t, 4> gems{};
    };

    PeerEquipment(TestPeer& peer, PeerPlayerState& state, PeerItems& items);
    PeerEquipment(const PeerEquipment&) = delete;
    PeerEquipment& operator=(const PeerEquipment&) = delete;

    std::vector<Piece> pieces;
    uint32_t bagSize = 20;
    size_t piecesPerPage = 2;
    uint32_t forgePrice = 100;
    // The recipes' prices and the pieces' making times.
    const PeerRules* rules = &PeerRules::sample();
    // Set: every queued order takes this long (a road that needs a job of a known length).
    std::optional<uint32_t> forgeSeconds;
    // The coins and seconds of a type without rows.
    uint32_t forgeCoins = 200;
    uint32_t defaultForgeSeconds = 600;
    uint32_t gemsPerCompose = 4;
    // Using this item widens the bag by `bagWidening` cells, told with action 13 and the new size.
    uint32_t bagWideningItem = 700050;
    uint32_t bagWidening = 4;
    // The worn pieces of other players, by their city id.
    std::map<uint32_t, std::vector<Piece>> otherPlayers;

    // The sample account's equipment: a worn weapon with a gem, a second
    // weapon, a helmet and a ring.
    void giveSampleAccount();
    // What the forge screens work with, beside the sample account's pieces:
    // a worn artifact whose life ends in three days, forging materials
    // (twice the weapon 110001's recipe) and gems held 3 (army), 4, 8 and 11
    // (attack, levels 1 to 3) and 10 of the top level; resource and other
    // gems none.
    void giveForgeSamples();
    static constexpr uint64_t ARTIFACT_ID = 9005;
    // The two above as lists, for views drawn from the sample world without a peer: the pieces (the
    // artifact's life ending three days after `nowSeconds`) and the bag stacks.
    static std::vector<Piece> samplePieces(uint32_t nowSeconds);
    static std::vector<PeerFrames::Item> forgeSampleBag();
    // A forge (building type 5) of level 5 in the city, unless it has one.
    static constexpr uint32_t FORGE = 5;
    static constexpr uint16_t FORGE_SLOT = 12;
    static void forgeSampleCity(PeerCity& city);
    // Forging jobs run among the building jobs from now on.
    void runJobs(PeerBuildings& jobs);
    Piece* find(uint64_t id);
    // Pushes another player's worn pieces to the latest game connection, in pages.
    void pushOtherPlayer(uint32_t cityId);
    // Sends a list of pieces in pages, the last with the end flag and the bag size.
    void sendList(PeerConnection& connection, uint32_t userId, const std::vector<Piece>& list);

    // A 5032 frame of pieces.
    static std::vector<uint8_t> frame(uint16_t action, uint16_t result, uint32_t userId, uint32_t param,
                                      uint16_t endFlag, const std::vector<Piece>& pieces);

private:
    void answer(PeerConnection& connection, const ReceivedFrame& frame);
    uint16_t wear(PeerConnection& c, Piece& piece, std::vector<Piece>& changed);
    uint16_t gemSlot(PeerConnection& c, Piece& piece, uint16_t action, uint32_t gemType, uint32_t slot);
    uint16_t forge(PeerConnection& c, uint32_t type, uint32_t pay);
    uint16_t queueForge(PeerConnection& c, uint32_t type);
    uint16_t composeGems(PeerConnection& c, uint32_t gemType, uint32_t count);
    uint32_t cityId() const;
    uint32_t now() const;

    TestPeer& _peer;
    PeerPlayerState& _state;
    PeerItems& _items;
    PeerBuildings* _jobs = nullptr;
    uint64_t _nextId = 9100;     // forged pieces
    uint64_t _nextBagId = 7000;  // gems taken out and made
    uint64_t _nextQueueId = 8800;
};

}  // namespace testpeer
