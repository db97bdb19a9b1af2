#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace testpeer {

class PeerConnection;
class PeerPlayerState;
class TestPeer;
struct ReceivedFrame;

// The game server's small city services, installed as handlers of a peer:
// the timed and activity chests (5135), the bank (5123), the renaming of the
// city (5098) and the output of the resource buildings (5234). A refused
// request is answered with its action and one of the result codes below
// and changes nothing; every body is checked against its layout.
class PeerCityServices {
public:
    // 5135: the query's answer while there is no timed chest, and the
    // activity chests' answer without any (both as the client reads them).
    static constexpr uint16_t NO_CHEST = 4;
    static constexpr uint16_t NO_ACTIVITY_CHEST = 7;
    static constexpr uint16_t CHEST_EXISTS = 5;     // a timed chest is there already
    static constexpr uint16_t CHEST_NOT_READY = 6;  // its countdown has not run out
    static constexpr uint16_t NO_SUCH_CHEST = 8;    // no activity chest of that id
    // 5123.
    static constexpr uint16_t NO_PLAN = 1;        // no bank plan of that id
    static constexpr uint16_t BANK_BUSY = 2;      // an investment runs already
    static constexpr uint16_t NO_CASH = 3;        // the amount is 0 or more than the gold held
    static constexpr uint16_t NO_INVESTMENT = 4;  // nothing to take out
    static constexpr uint16_t NOT_DUE = 5;        // taken out early: the client must confirm
    // 5098.
    static constexpr uint16_t EMPTY_NAME = 1;
    static constexpr uint16_t NAME_TAKEN = 2;
    static constexpr uint16_t NOT_SUPPORTED = 9;  // an action the peer does not serve

    struct ChestItem {
        uint32_t itemType = 0, data1 = 0, data2 = 0, amount = 0;
    };
    struct Chest {
        uint32_t id = 0, startTime = 0, endTime = 0;
        std::vector<ChestItem> items;
    };
    struct Plan {
        uint32_t seconds = 0;
        uint32_t percent = 0;  // the interest on the amount
    };
    struct Investment {
        uint32_t plan = 0;
        int32_t expiry = 0, payout = 0, amount = 0;
    };
    struct Output {
        uint64_t buildingId = 0;
        uint32_t lastCollect = 0, lastUpdate = 0, amount = 0;
    };

    PeerCityServices(TestPeer& peer, PeerPlayerState& state);
    PeerCityServices(const PeerCityServices&) = delete;
    PeerCityServices& operator=(const PeerCityServices&) = delete;

    // The server's word that the activity chests changed (5135 action 5), on the latest game
    // connection: only then does the client show the chests its queries stored. False when no
    // client is connected.
    bool syncActivityChests();

    // The timed chest: made with `chestSeconds` of countdown and `chestContent`.
    std::optional<Chest> chest;
    uint32_t chestSeconds = 3600;
    std::vector<ChestItem> chestContent;
    std::vector<Chest> activityChests;

    std::map<uint32_t, Plan> plans;
    std::optional<Investment> investment;

    // Names other cities hold.
    std::set<std::string> takenNames;
    // Told of every accepted rename (the map's city takes the new name too).
    std::function<void(const std::string& name)> renamed;

    std::vector<Output> outputs;

private:
    void answerChest(PeerConnection& connection, const ReceivedFrame& frame);
    void answerBank(PeerConnection& connection, const ReceivedFrame& frame);
    void answerRename(PeerConnection& connection, const ReceivedFrame& frame);
    void answerCollect(PeerConnection& connection, const ReceivedFrame& frame);
    static std::vector<uint8_t> chestFrame(uint16_t action, uint16_t result, const Chest& chest);
    void sendChest(PeerConnection& connection, uint16_t action, uint16_t result, const Chest& chest);
    void credit(PeerConnection& connection, const Chest& opened);
    uint16_t bank(PeerConnection& connection, uint16_t action, uint32_t plan, int32_t amount);
    uint32_t now() const;

    TestPeer& _peer;
    PeerPlayerState& _state;
};

}  // namespace testpeer
