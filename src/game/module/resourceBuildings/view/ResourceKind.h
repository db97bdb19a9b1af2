#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace game {

// One row of a resource building's page: its title key, where its value
// comes from and its picture.
struct ResourceRow {
    enum class Source {
        // `effectvalue2` of the building's level row: one building's hourly output.
        OUTPUT,
        // The army's food use, shown as a red minus figure unless it is 0.
        ARMY_USE,
        // A player attribute (`attribute` names it).
        ATTRIBUTE,
        // The training bonus (`trainArmyAdd`, hundredths of a percent).
        TRAIN_BONUS,
    };
    // A language key; for TRAIN_BONUS the effect text whose first "%" is dropped.
    const char* titleKey;
    Source source;
    uint32_t attribute = 0;
    // The first row names a UI pack picture, the others an address.
    const char* image = "";
};

// A resource building's panel: its building type, the panel name the
// city's slot opens, and its page rows top to bottom.
struct ResourceKind {
    uint32_t type;
    const char* panelName;
    std::vector<ResourceRow> rows;

    // The five resource buildings: farm, wood, stone and ore mill, manor.
    static std::span<const ResourceKind> all();
    static const ResourceKind* of(uint32_t type);
};

}  // namespace game
