/*
 * Builds a city scene over the sample's tables while the rest of the fixture keeps its own. The
 * tables are read once into a store this object owns, and each layout lends that store to the
 * global pools, builds the city in the window and then puts the fixture's stores back. Tables must
 * therefore be loaded before a city is laid out. The list of buildings can come from the sample
 * world instead of the default city.
 */
#include "CityUnderHud.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "game/module/map/city/CityScene.h"
#include "game/module/map/city/SampleCity.h"
#include "peer/PeerOptions.h"
#include "peer/SampleWorld.h"
#include "runtime/display/Sprite.h"

namespace gallery {

CityUnderHud::CityUnderHud()
    : _sample(std::make_shared<game::MyStaticData>()), _window(std::make_shared<rt::Sprite>()) {}

CityUnderHud::~CityUnderHud() = default;

::testing::AssertionResult CityUnderHud::loadSample() {
    return citytest::loadSampleDatabase(*_sample);
}

std::vector<game::BuildDataVo> CityUnderHud::sampleWorldCity() {
    testpeer::PeerOptions options = testpeer::PeerOptions::standard();
    testpeer::SampleWorld::prepare(options);
    std::vector<testpeer::PeerBuilding> buildings = options.account.cities.front().buildings;
    const testpeer::PeerAccount newcomer = testpeer::PeerOptions::newcomer();
    // A plot is added only where its index is still free: with 1 and 2 built, a newcomer's 2 and 3
    // add just 3.
    for (const testpeer::PeerBuilding& plot : newcomer.cities.front().buildings)
        if (std::none_of(buildings.begin(), buildings.end(),
                         [&plot](const testpeer::PeerBuilding& b) { return b.index == plot.index; }))
            buildings.push_back(plot);
    std::vector<game::BuildDataVo> records;
    for (const testpeer::PeerBuilding& b : buildings)
        records.push_back(
            citytest::CitySceneFixture::record(b.index, b.type, b.level, b.status, uint32_t(b.id)));
    return records;
}

std::shared_ptr<game::CityMap> CityUnderHud::layOut(const Size& size, const std::function<void()>& frame,
                                                    const std::vector<game::BuildDataVo>* records) {
    // The city scene reads the sample's rows, the HUD the fixture's: each is built over its own store;
    // drawing reads neither.
    auto own = engine::Pools::staticData;
    auto ownPictures = engine::Pools::isoAssetsManager;
    auto ownClips = engine::Pools::movieClipManager;  // the scene brings its own; the HUD's next clips
                                                      // load in the fixture's
    engine::Pools::staticData = _sample;
    // The fixture's stores are held above first, since from here the pools serve the scene.
    citytest::resetSceneStores();
    auto city = citytest::layOutCity(*_window, size.aspect.width, size.aspect.height,
                                     records ? *records : citytest::builtCity(), [frame] {
                                         citytest::pumpSceneStores();
                                         frame();
                                     });
    engine::Pools::staticData = own;
    // Holding the scene's store here keeps its pictures alive once the pool points back at the
    // fixture's.
    _scenePictures = engine::Pools::isoAssetsManager;
    engine::Pools::isoAssetsManager = ownPictures;
    engine::Pools::movieClipManager = ownClips;
    _window->setClipRect(rt::Rectangle{0, 0, size.aspect.width, size.aspect.height});
    return city;
}

}  // namespace gallery
