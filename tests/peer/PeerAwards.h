#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testpeer {

class PeerConnection;
class PeerItems;
class PeerPlayerState;

// What a claim gives, as the server credits it: gold and the resources by their resource codes,
// each new amount pushed (5004) as the server does when a reward is taken; and the items a
// table's award names.
struct PeerAwards {
    struct Amount {
        uint32_t type = 0, value = 0;  // a resource code (998 gold, 102 coins … 106 ore)
    };
    // An item of a table's award. A resource item (30001 stone … 30005 coins) credits its
    // resource, `count` times `data1` (`count` alone when data1 is 0); any other item of the
    // item table goes into the bag (`count` of that type and data 1).
    struct Item {
        uint32_t itemType = 0, data1 = 0, count = 0;
        bool operator==(const Item&) const = default;
    };
    // The resource code of a resource item (30001 stone … 30005 coins), 0 for any other item.
    static uint32_t resourceOfItem(uint32_t itemType);
    static void give(PeerPlayerState& state, PeerConnection& connection, const std::vector<Amount>& amounts,
                     uint32_t now);
    // Credits the items: resources to `state`, the others into `bag` (none without one).
    static void give(PeerPlayerState& state, PeerItems* bag, PeerConnection& connection,
                     const std::vector<Item>& items, uint32_t now);
    // The items of an award text of the tables: entries joined by "&", each "type_count" or
    // "type_data1_count"; a malformed entry is left out.
    static std::vector<Item> parse(const std::string& text);
};

}  // namespace testpeer
