#pragma once

#include <cstdint>

#include "game/module/forge/logic/ForgeLogic.h"

namespace game {

// The catalogue's lines, kinds and their locks.
class ForgeCatalogue {
public:
    static constexpr uint32_t NORMAL = 0, ARTIFACT = 1;
    static constexpr uint32_t TYPES = 7;
    static constexpr uint32_t TALLY = 6;
    static constexpr uint32_t ARTIFACT_FORTRESS_LEV = 15;
    static constexpr uint32_t TALLY_FORGE_LEV = 21;
    // The yellow strips stay faint, so that the yellow and red words on them read.
    static constexpr double STRIPE_ALPHA = 0.12;

    // The label key and picture of a catalogue type (0 to 6); "" outside.
    static const char* label(uint32_t type);
    static const char* picture(uint32_t type);
    // The band list of a catalogue type and line; null outside 0 to 6.
    static const ForgeLogic::BandList* bands(uint32_t type, uint32_t line);
    static bool artifactsOpen();
    static bool tallyOpen();
};

}  // namespace game
