/*
 * Gives a rank's title by turning the rank into a position in a list that starts with the highest.
 */
#include "game/module/alliance/logic/AllianceSubManagerAuthLogic.h"

#include "game/data/type/AllianceRankType.h"

namespace game {

namespace {

constexpr int32_t LOWEST_RANK = 1;
constexpr int32_t HIGHEST_RANK = 5;

}  // namespace

AllianceSubManagerAuthLogic& AllianceSubManagerAuthLogic::getInstance() {
    static AllianceSubManagerAuthLogic instance;
    return instance;
}

std::vector<std::string> AllianceSubManagerAuthLogic::autoName() {
    return AllianceRankType::names();
}

std::string AllianceSubManagerAuthLogic::autoNameStr(int32_t rank) const {
    if (rank < LOWEST_RANK || rank > HIGHEST_RANK) return {};
    // Rank 5 reads entry 0 and rank 1 entry 4; the check above keeps the index within the five
    // titles.
    return autoName()[static_cast<size_t>(HIGHEST_RANK - rank)];
}

}  // namespace game
