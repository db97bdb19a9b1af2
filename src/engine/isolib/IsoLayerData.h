#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/isolib/IIsoDisplayObject.h"

namespace engine {

// The record a grid layer keeps for one cell.
struct IsoLayerData {
    // The cell's object is shown.
    bool isData = false;
    // The cell's pixel point in the layer.
    int32_t x = 0;
    int32_t y = 0;
    // The cell's object while shown.
    std::shared_ptr<IIsoDisplayObject> displayObject;
    // The text form of a 64-bit server id, set by layers whose cells hold server objects.
    std::string id64;
};

}  // namespace engine
