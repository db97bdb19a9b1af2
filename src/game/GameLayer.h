#pragma once

#include <memory>

#include "engine/display/BaseSprite.h"

namespace rt {
class Sprite;
}

namespace game {

class MainUi;
class MainWindowsLayer;
class MapLayer;

// The bottom layer of the game root. Empty until the server has streamed
// the player's city; `initialize` then builds, bottom-up, the map layer, the
// HUD, the window layer, the hint layer (toasts, flights, pop-overs and
// ordinary dialogs) and the tutorial layer. Built once per process.
class GameLayer : public engine::BaseSprite {
public:
    // Builds the layers; later calls do nothing.
    void initialize() override;
    bool built() const { return _mapLayer != nullptr; }

    const std::shared_ptr<MapLayer>& mapLayer() const { return _mapLayer; }
    const std::shared_ptr<MainUi>& mainUi() const { return _mainUi; }
    const std::shared_ptr<MainWindowsLayer>& windowsLayer() const { return _windowsLayer; }
    const std::shared_ptr<rt::Sprite>& hintLayer() const { return _hintLayer; }
    const std::shared_ptr<rt::Sprite>& noobLayer() const { return _noobLayer; }

private:
    std::shared_ptr<MapLayer> _mapLayer;
    std::shared_ptr<MainUi> _mainUi;
    std::shared_ptr<MainWindowsLayer> _windowsLayer;
    std::shared_ptr<rt::Sprite> _hintLayer;
    std::shared_ptr<rt::Sprite> _noobLayer;
};

}  // namespace game
