// The country map of the sample app folder under the HUD, as the player sees
// it behind the HUD and the tutorial's adviser on the map: laid out over the
// sample's rows in a window of the stage's size around the player's city,
// with the sample world's objects beside it (the free farm, the monster, the
// checkpoint, the holy land), while the HUD and its panels keep the
// fixture's rows and pictures.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "GallerySizes.h"

namespace game {
class CountryMap;
class MyStaticData;
}  // namespace game
namespace rt {
class AssetStore;
class DisplayObjectContainer;
class Sprite;
}  // namespace rt

namespace gallery {

class CountryUnderHud {
public:
    CountryUnderHud();
    ~CountryUnderHud();

    // Reads the sample's tables.
    ::testing::AssertionResult loadSample();
    // The map laid out at the size in `window()` around the player's city (its kingdom and cell as
    // `CityData::player` has them), the window at the bottom of `stage`, whose frames (`frame` runs one)
    // move its camera and draw its ground; null, with a failure, when it never lays out.
    std::shared_ptr<game::CountryMap> layOut(const Size& size, rt::DisplayObjectContainer& stage,
                                             const std::function<void()>& frame);
    // The map gone and the map's stores emptied.
    void drop();

    const std::shared_ptr<rt::Sprite>& window() const { return _window; }

private:
    std::shared_ptr<game::MyStaticData> _sample;
    std::shared_ptr<rt::Sprite> _window;
    std::shared_ptr<game::CountryMap> _map;
    std::shared_ptr<rt::AssetStore> _scenePictures, _sceneClips;
};

}  // namespace gallery
