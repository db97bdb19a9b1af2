#pragma once

#include <cstdint>

namespace testpeer {

class PeerAlliance;
class PeerAllianceLists;
class PeerAllianceServices;
class PeerPlayerState;
class PeerShop;
class TestPeer;

// The sample alliance's gifts in every state and its two shops: the loyalty
// shop (1003: unlimited, limited, sold-out, resource and bundled goods) and
// the honor shop (1002: one good of each category, a resource good and a
// bundle, which the client does not list), the loyalty and honor that pay
// for them, and the wishes and records, sent in frames of two.
class PeerAllianceShops {
public:
    static constexpr uint32_t LOYALTY_SHOP = 1003;
    static constexpr uint32_t HONOR_SHOP = 1002;
    static constexpr uint32_t LOYALTY_TYPE = 107;
    static constexpr uint32_t SAMPLE_LOYALTY = 250;

    static void giveSampleAccount(PeerAlliance& alliance, PeerAllianceLists& lists,
                                  PeerAllianceServices& services, PeerShop& shop, PeerPlayerState& state,
                                  uint32_t nowSeconds);
};

}  // namespace testpeer
