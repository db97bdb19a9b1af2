#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/events/EventDispatcher.h"

namespace rt {
class Sprite;
}

namespace game {

class EquipGemstoneUint;

// The four tiles of a row of a gem or material list: on the gem ground, with
// level and count labels and an empty caption, hidden until drawn, spread
// evenly over the row's width. A tap on tile p calls `onTap(p)`; its
// listener goes into `listeners`.
using GemTiles = std::array<std::shared_ptr<EquipGemstoneUint>, 4>;
GemTiles makeGemTileRow(rt::Sprite& row, double width, const std::function<void(size_t)>& onTap,
                        std::vector<rt::ScopedListener>& listeners);

}  // namespace game
