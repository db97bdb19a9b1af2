/*
 * Replaces the map's bookmarks and page size outright but appends the shop's offer, so a second
 * call would list the item twice.
 */
#include "peer/PeerBookmarks.h"

#include "peer/PeerMap.h"
#include "peer/PeerShop.h"

namespace testpeer {

void PeerBookmarks::giveSampleAccount(PeerMap& map, PeerShop& shop) {
    map.pageSize = 2;
    map.maxBookmarks = 10;
    map.bookmarks = {{FIRST_KEY, 84, 352, 1, 1, "Ally"},
                     {FIRST_KEY + 1, 86, 355, 1, 2, "Wolves"},
                     {FIRST_KEY + 2, 90, 360, 2, 3, "Faraway"}};
    shop.goods.push_back({PeerShop::GOLD_SHOP, ITEM, 0, 0, 1, ITEM_PRICE, PeerShop::UNLIMITED});
}

}  // namespace testpeer
