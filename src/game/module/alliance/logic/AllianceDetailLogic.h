#pragma once

#include <vector>

#include "game/customUI/others/DetailBlocks.h"

namespace game {

// The three blocks of the alliance statistics page, read anew from the
// member and statistics stores at every call: the members by fighting
// power, the alliance's data lines (types from 1) and its places in the top
// lists (types from 101), each labelled by the language table.
class AllianceDetailLogic {
public:
    static constexpr uint32_t NOMAL_BASE = 1;
    static constexpr uint32_t TOP_BASE = 101;

    static AllianceDetailLogic& getInstance();

    // Name and power of every member, highest power first; equal powers keep
    // rank order (5 down to 1) and, within a rank, the store's order.
    std::vector<DetailLine> getMemberPowerList() const;
    std::vector<DetailLine> getAllianceNomalData() const;
    std::vector<DetailLine> getAllianceTopListData() const;

private:
    AllianceDetailLogic() = default;
};

}  // namespace game
