/*
 * Keeps the alliance's help requests under a size limit, with the player's own placed first, and
 * exposes them by position.
 */
#include "game/data/datas/alliancedata/AllianceHelpData.h"

#include <numeric>

#include "game/data/CityData.h"

namespace game {

void AllianceHelpData::pushOne(const AllianceHelpInfo& info) {
    const auto& city = CityData::cityDataFull;
    // Until the city data is loaded no request counts as the player's own.
    const bool own = city && info.idUser == city->cityId;
    _limit.put(_requests, info.i64HelpID.toString(), std::make_shared<AllianceHelpInfo>(info), own);
}

std::vector<size_t> AllianceHelpData::list() const {
    // Three requests give 0, 1, 2.
    std::vector<size_t> positions(_requests.size());
    std::iota(positions.begin(), positions.end(), size_t{0});
    return positions;
}

void AllianceHelpData::dataDispose() {
    removeAll();
    nContribution = 0;
    nContributionUpperLimit = 0;
}

}  // namespace game
