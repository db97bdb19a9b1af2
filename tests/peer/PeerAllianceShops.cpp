#include "peer/PeerAllianceShops.h"

#include <algorithm>

#include "peer/PeerAlliance.h"
#include "peer/PeerAllianceLists.h"
#include "peer/PeerAllianceServices.h"
#include "peer/PeerPlayerState.h"
#include "peer/PeerShop.h"

namespace testpeer {

void PeerAllianceShops::giveSampleAccount(PeerAlliance& alliance, PeerAllianceLists& lists,
                                          PeerAllianceServices& services, PeerShop& shop,
                                          PeerPlayerState& state, uint32_t nowSeconds) {
    // Beside the sample's unopened and opened gifts: one expired, one unopened for a day and two hours.
    services.gifts.push_back({503, 1, 2, nowSeconds - 60, 30001, 1, 0});
    services.gifts.push_back({504, 1, 0, nowSeconds + 86400 + 7200, 0, 1, 15});

    using G = PeerShop::Goods;
    const uint32_t U = PeerShop::UNLIMITED;
    for (const G& g : {G{LOYALTY_SHOP, 30001, 0, 0, 1, 100, U}, G{LOYALTY_SHOP, 210001, 30, 0, 1, 40, U},
                       G{LOYALTY_SHOP, 400001, 3600, 0, 1, 100, 20}, G{LOYALTY_SHOP, 410001, 0, 0, 1, 60, 0},
                       G{LOYALTY_SHOP, 500001, 0, 0, 5, 120, 3}, G{HONOR_SHOP, 30002, 0, 0, 1, 70, U},
                       G{HONOR_SHOP, 400002, 28800, 0, 1, 90, U}, G{HONOR_SHOP, 600101, 0, 0, 1, 300, U},
                       G{HONOR_SHOP, 600017, 0, 0, 1, 500, U}, G{HONOR_SHOP, 210001, 50, 0, 1, 20, U},
                       G{HONOR_SHOP, 30003, 0, 0, 5, 200, U}})
        shop.goods.push_back(g);
    shop.allianceMoney[LOYALTY_SHOP] = SAMPLE_LOYALTY;
    shop.resourceOfShop[LOYALTY_SHOP] = LOYALTY_TYPE;
    shop.allianceMoney[HONOR_SHOP] = alliance.honor;
    auto held = std::find_if(state.amounts.begin(), state.amounts.end(),
                             [](const PeerFrames::Amount& a) { return a.type == LOYALTY_TYPE; });
    if (held == state.amounts.end()) state.amounts.push_back({LOYALTY_TYPE, SAMPLE_LOYALTY, 0});

    // Wishes on the honor goods, and records of three lines: two frames each.
    alliance.wishes.push_back({30002, 0, 0, 1, "Brenna"});
    alliance.wishes.push_back({600101, 0, 0, 1, "Corwin"});
    alliance.wishes.push_back({600101, 0, 0, 1, "Dalla"});
    alliance.costRecord.push_back({8003, 90, 30, 1, 0, "Corwin"});
    alliance.boughtRecord.push_back({30001, 0, 0, 1, nowSeconds - 3600, "Corwin"});
    alliance.boughtRecord.push_back({400001, 3600, 0, 1, nowSeconds - 60, "Dalla"});
    // The shop's own stand-in for 5112 was installed after the alliance lists: they answer it again.
    lists.answerItemSigns();
}

}  // namespace testpeer
