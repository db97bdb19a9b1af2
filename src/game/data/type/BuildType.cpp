/*
 * Answers two lookups by building type number: the panel to open, from a fixed array, and the
 * display name, from the current static data.
 */
#include "game/data/type/BuildType.h"

#include <array>

#include "game/data/MyStaticData.h"
#include "game/data/type/TypeTexts.h"

namespace game {
namespace {

// Indexed by type number; 0 is no building.
constexpr std::array<std::string_view, 23> kPanels = {
    "",
    "CentralCityMediator",
    "WallsMediator",
    "AcademyMediator",
    "BarbackMediator",
    "ForgeMediator",
    "StoreHouseMediator",
    "WatchTowerMediator",
    "VillaMediator",
    "HospitalMediator",
    "MarketPlaceMediator",
    "GymnosMediator",
    "AltarMediator",
    "PrisonMediator",
    "TreasuryMediator",
    "WarRoomMediator",
    "EmbassyMediator",
    "FarmMediator",
    "WoodMediator",
    "StoneMediator",
    "OreMediator",
    "CemeteryMediator",
    "GoldMineMediator",
};

}  // namespace

std::optional<std::string_view> BuildType::getClass(uint32_t type) {
    // Entry 0 is a placeholder, refused here so that callers never get an empty panel name; 100
    // and 101 fall past the 23 entries.
    if (type == 0 || type >= kPanels.size()) return std::nullopt;
    return kPanels[type];
}

std::string BuildType::getName(uint32_t type) {
    auto store = MyStaticData::current();
    // With no current store the name comes out empty, just as for a type without a row.
    auto row = store ? store->buildCommon.get(type) : nullptr;
    return row ? TypeTexts::dbName(row->name) : std::string();
}

}  // namespace game
