#include "game/module/alliance/logic/AllianceMemberPageLogic.h"

#include <algorithm>
#include <utility>

#include "game/module/alliance/data/AllianceMemberListData.h"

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
    std::vector<std::pair<uint64_t, uint32_t>> byPower;
    for (uint32_t r = std::min(rank, AllianceMemberListData::MaxRank); r >= 1; --r) {
        auto& held = store.getRankData(r);
        // Each member's power is looked up once, not at every comparison.
        byPower.clear();
        byPower.reserve(held.size());
        for (uint32_t id : held) {
            auto member = store.getOne(id);
            byPower.emplace_back(member ? member->i64FC.value() : 0, id);
        }
        std::stable_sort(byPower.begin(), byPower.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (size_t i = 0; i < held.size(); ++i) held[i] = byPower[i].second;
    }
    return getRankData(rank);
}

}  // namespace game
