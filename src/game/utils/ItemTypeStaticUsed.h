/*
 * Compile-time item type ids, gathered so that features share one definition; they are all
 * distinct but not listed in numeric order, so search the whole list before adding one.
 */
#pragma once

#include <cstdint>

namespace game {

// Item types that several features name.
class ItemTypeStaticUsed {
public:
    static constexpr uint32_t MarchRecall = 700035;
    static constexpr uint32_t BuildingDestroy = 700036;
    static constexpr uint32_t HeroChangeNameCardType = 700041;
    static constexpr uint32_t PlayerChangeNameCardType = 700045;
    static constexpr uint32_t AllianceChangeNameCardType = 700037;
    static constexpr uint32_t RefeshDayTask = 700027;
    static constexpr uint32_t RefeshAliiTask = 700028;
    static constexpr uint32_t RefeshVipTask = 700029;
    static constexpr uint32_t TRANS = 700034;
};

}  // namespace game
