#pragma once

#include <vector>

#include "engine/display/BaseSprite.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

// The main screen's HUD. For now only what the map layer relies on: it
// keeps `countrying` of CountryData, true once the country map has started
// and false once the home city has.
class MainUi : public engine::BaseSprite {
public:
    void initialize() override;
    void dispose() override;

private:
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
