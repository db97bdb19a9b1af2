// What a row shows, read off its display subtree, and the places a player
// could tap on it.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/geom/Point.h"

namespace rowcontract {

// Every text, picture address, picture (by its texture) and name on display
// below `root`; an object counts while it and its parents up to `root` are visible.
std::set<std::string> shownParts(const rt::DisplayObject& root);

// The parts of `later` that `earlier` showed and `fresh` did not.
std::vector<std::string> leftOver(const std::set<std::string>& fresh, const std::set<std::string>& earlier,
                                  const std::set<std::string>& later);

// The middles, in the coordinates of `space`, of the buttons and cells on
// display below `root`, then of `root` itself.
std::vector<rt::Point> tapPlaces(const rt::DisplayObject& root, const rt::DisplayObject& space);

}  // namespace rowcontract
