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

namespace {

// Past this many ids filed since a rank was last sorted, the rank is sorted
// whole rather than each id put in its place.
constexpr size_t FEW_NEW = 16;

uint64_t powerOf(const AllianceMemberListData& store, uint32_t id) {
    auto member = store.getOne(id);
    return member ? member->i64FC.value() : 0;
}

// Sorts a rank's ids by power, highest first; ties keep their order. The ids
// from `settled` on came since the last sort, the ones before stand sorted
// (records are replaced, and so filed again, never changed in place): a few
// new ones are each put after the last of at least their power.
void sortRank(const AllianceMemberListData& store, AllianceMemberListData::Ids& held, size_t settled) {
    if (settled >= held.size()) return;
    if (held.size() - settled <= FEW_NEW) {
        for (size_t i = settled; i < held.size(); ++i) {
            const uint64_t power = powerOf(store, held[i]);
            const auto place =
                std::upper_bound(held.begin(), held.begin() + std::ptrdiff_t(i), power,
                                 [&](uint64_t p, uint32_t id) { return p > powerOf(store, id); });
            std::rotate(place, held.begin() + std::ptrdiff_t(i), held.begin() + std::ptrdiff_t(i) + 1);
        }
        return;
    }
    // Each member's power is looked up once, not at every comparison.
    std::vector<std::pair<uint64_t, uint32_t>> byPower;
    byPower.reserve(held.size());
    for (uint32_t id : held) byPower.emplace_back(powerOf(store, id), id);
    std::stable_sort(byPower.begin(), byPower.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < held.size(); ++i) held[i] = byPower[i].second;
}

}  // namespace

std::vector<uint32_t> AllianceMemberPageLogic::getRankFCJJSortData(uint32_t rank) const {
    AllianceMemberListData& store = AllianceMemberListData::getInstance();
    for (uint32_t r = std::min(rank, AllianceMemberListData::MaxRank); r >= 1; --r) {
        sortRank(store, store.getRankData(r), store.settledCount(r));
        store.settle(r);
    }
    return getRankData(rank);
}

}  // namespace game
