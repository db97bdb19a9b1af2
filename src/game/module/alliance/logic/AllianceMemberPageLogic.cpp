#include "game/module/alliance/logic/AllianceMemberPageLogic.h"

#include <algorithm>
#include <string>

#include "game/module/alliance/data/AllianceMemberListData.h"
#include "game/utils/equal.h"

namespace game {

AllianceMemberPageLogic& AllianceMemberPageLogic::getInstance() {
    static AllianceMemberPageLogic instance;
    return instance;
}

std::vector<uint32_t> AllianceMemberPageLogic::getRankData(uint32_t rank) const {
    AllianceMemberListData& store = AllianceMemberListData::getInstance();
    std::vector<uint32_t> ids;
    for (uint32_t r = std::min(rank, AllianceMemberListData::MaxRank); r >= 1; --r) {
        const auto& held = store.getRankData(r);
        ids.insert(ids.end(), held.begin(), held.end());
    }
    return ids;
}

std::vector<uint32_t> AllianceMemberPageLogic::getRankFCJJSortData(uint32_t rank) const {
    AllianceMemberListData& store = AllianceMemberListData::getInstance();
    for (uint32_t r = std::min(rank, AllianceMemberListData::MaxRank); r >= 1; --r) {
        auto& held = store.getRankData(r);
        // Powers are 64-bit: compared as decimal texts, as the server writes them.
        auto power = [&](uint32_t id) {
            auto member = store.getOne(id);
            return member ? member->i64FC.toString() : std::string("0");
        };
        std::stable_sort(held.begin(), held.end(),
                         [&](uint32_t a, uint32_t b) { return equal(power(a), power(b)) > 0; });
    }
    return getRankData(rank);
}

}  // namespace game
