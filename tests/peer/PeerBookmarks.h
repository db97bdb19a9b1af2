#pragma once

#include <cstdint>

namespace testpeer {

class PeerMap;
class PeerShop;

// The sample account's map bookmarks, for the roads that open the bookmark
// list: three of them, so that the list arrives in two frames of two, and
// the gold shop's offer of the bookmark item (700038) that adding one asks for.
struct PeerBookmarks {
    static constexpr uint32_t ITEM = 700038;
    static constexpr uint32_t ITEM_PRICE = 20;
    static constexpr uint64_t FIRST_KEY = 601;

    static void giveSampleAccount(PeerMap& map, PeerShop& shop);
};

}  // namespace testpeer
