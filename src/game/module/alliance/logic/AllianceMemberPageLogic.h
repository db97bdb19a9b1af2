#pragma once

#include <cstdint>
#include <vector>

namespace game {

// The order of an alliance's members, read from the member store at the call.
class AllianceMemberPageLogic {
public:
    static AllianceMemberPageLogic& getInstance();

    // The user ids of ranks `rank` down to 1, each rank in store order.
    std::vector<uint32_t> getRankData(uint32_t rank) const;
    // The same, each rank sorted by power, highest first; ties keep the store's
    // order. The store keeps the sorted order, and only the ids filed since
    // the last sort are put in their places.
    std::vector<uint32_t> getRankFCJJSortData(uint32_t rank) const;

private:
    AllianceMemberPageLogic() = default;
};

}  // namespace game
