/*
 * Turns award texts into items and credits awards to the player. parse() splits a text into items,
 * and the item form of give() sends each one either to the player's resources or to the bag, as
 * resourceOfItem() decides.
 */
#include "peer/PeerAwards.h"

#include <charconv>
#include <string_view>

#include "peer/PeerItems.h"
#include "peer/PeerPlayerState.h"

namespace testpeer {

uint32_t PeerAwards::resourceOfItem(uint32_t itemType) {
    switch (itemType) {
        case 30001:
            return 103;  // stone
        case 30002:
            return 104;  // wood
        case 30003:
            return 106;  // ore
        case 30004:
            return 105;  // food
        case 30005:
            return 102;  // coins
        default:
            return 0;
    }
}

void PeerAwards::give(PeerPlayerState& state, PeerConnection& connection, const std::vector<Amount>& amounts,
                      uint32_t now) {
    for (const Amount& a : amounts)
        if (a.type != 0 && a.value != 0) state.gain(connection, a.type, a.value, now);
}

void PeerAwards::give(PeerPlayerState& state, PeerItems* bag, PeerConnection& connection,
                      const std::vector<Item>& items, uint32_t now) {
    for (const Item& item : items) {
        if (item.count == 0) continue;
        if (const uint32_t resource = resourceOfItem(item.itemType)) {
            // The product is formed in 64 bits and capped: 100000 items of 50000 make 5000000000,
            // credited as 4294967295 instead of a wrapped-round small amount.
            const uint64_t amount = uint64_t{item.count} * (item.data1 ? item.data1 : 1);
            state.gain(connection, resource, static_cast<uint32_t>(std::min<uint64_t>(amount, UINT32_MAX)),
                       now);
        } else if (bag) {
            bag->give(connection, item.itemType, item.data1, item.count);
        }
    }
}

std::vector<PeerAwards::Item> PeerAwards::parse(const std::string& text) {
    std::vector<Item> items;
    std::string_view rest = text;
    while (!rest.empty()) {
        const size_t end = rest.find('&');
        const std::string_view entry = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        std::vector<uint32_t> parts;
        bool whole = true;
        // Takes the entry apart at each "_" and stops at the first part that is no number, so
        // "30001_500_2" gives 30001, 500 and 2.
        for (std::string_view part = entry; whole;) {
            const size_t cut = part.find('_');
            const std::string_view digits = part.substr(0, cut);
            uint32_t value = 0;
            const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), value);
            // from_chars stops quietly at the first non-digit, so the end pointer is compared too:
            // "12x" fails, as do an empty part and a number past 32 bits.
            whole = !digits.empty() && read.ec == std::errc() && read.ptr == digits.data() + digits.size();
            if (whole) parts.push_back(value);
            if (cut == std::string_view::npos) break;
            part = part.substr(cut + 1);
        }
        if (!whole || parts.size() < 2 || parts.size() > 3) continue;
        // Two parts leave data 1 at 0: "30001_5" becomes type 30001, data 1 0, count 5.
        items.push_back(parts.size() == 2 ? Item{parts[0], 0, parts[1]} : Item{parts[0], parts[1], parts[2]});
    }
    return items;
}

}  // namespace testpeer
