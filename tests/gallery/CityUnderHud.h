// The home city's scene of the sample app folder under the HUD, as the
// player sees it behind the HUD and the tutorial's adviser: laid out over
// the sample's rows in a window of the stage's size, while the HUD and its
// panels keep the fixture's rows and pictures.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "GallerySizes.h"

namespace game {
class BuildDataVo;
class CityMap;
class MyStaticData;
}  // namespace game
namespace rt {
class AssetStore;
class Sprite;
}  // namespace rt

namespace gallery {

class CityUnderHud {
public:
    CityUnderHud();
    ~CityUnderHud();

    // Reads the sample's tables.
    ::testing::AssertionResult loadSample();
    // The city laid out at the size in `window()`, `frame` running one frame of the fixture; null, with a
    // failure, when it never lays out. The window clips it to the stage: what lies outside is scrolled off.
    // Its buildings are the scene tests' city unless `records` are given.
    std::shared_ptr<game::CityMap> layOut(const Size& size, const std::function<void()>& frame,
                                          const std::vector<game::BuildDataVo>* records = nullptr);

    // The sample world's city as the server streams it (its city hall at level 3, as the city hall's
    // panel shows it), with the empty outer plots a newcomer's city has for its first farm.
    static std::vector<game::BuildDataVo> sampleWorldCity();

    const std::shared_ptr<rt::Sprite>& window() const { return _window; }
    // The sample's tables, as `loadSample` read them.
    const game::MyStaticData& sample() const { return *_sample; }

private:
    std::shared_ptr<game::MyStaticData> _sample;
    std::shared_ptr<rt::Sprite> _window;
    std::shared_ptr<rt::AssetStore> _scenePictures;
};

}  // namespace gallery
