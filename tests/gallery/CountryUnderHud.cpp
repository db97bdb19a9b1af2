#include "CountryUnderHud.h"

#include <cstdint>
#include <string>

#include "engine/core/Pools.h"
#include "engine/loading/MovieClipManager.h"
#include "game/data/CityData.h"
#include "game/data/CountryData.h"
#include "game/data/HeartBeat.h"
#include "game/module/map/city/CityScene.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "game/module/map/country/net/MapBuild.h"
#include "game/module/map/country/view/CountryBuildLayer.h"
#include "game/module/map/country/view/CountryMap.h"
#include "game/module/map/country/view/CountryStores.h"
#include "peer/PeerCampaign.h"
#include "peer/PeerMap.h"
#include "peer/PeerOptions.h"
#include "peer/PeerTutorial.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/display/Sprite.h"

namespace gallery {
namespace {

// The sample world's objects around the player's city as the test peer places them: the city, the free
// farm, the monster, the holy land, the tutorial's wolves and the campaign's checkpoint.
std::vector<testpeer::PeerMapObject> worldAround(const testpeer::PeerCity& home) {
    std::vector<testpeer::PeerMapObject> objects = testpeer::PeerMap::sampleObjects(home);
    const auto now = uint32_t(game::HeartBeat::getInstance().systemDate() / 1000);
    objects.push_back(testpeer::PeerTutorial::monsterBesideCity(home, now));
    objects.push_back(testpeer::PeerCampaign::checkpointObject());
    return objects;
}

// As the map's object frame carries it, added to the player's kingdom.
std::shared_ptr<game::MapBuildReceiveVo> objectOf(const testpeer::PeerMapObject& o, uint32_t kingdom) {
    auto build = std::make_shared<game::MapBuildReceiveVo>(testpeer::PeerMap::objectRecord(o));
    build->sAction = game::MapBuildActionType::MAP_BUILD_ACTION_ADD;
    build->sServerGroup = kingdom;
    return build;
}

}  // namespace

CountryUnderHud::CountryUnderHud()
    : _sample(std::make_shared<game::MyStaticData>()), _window(std::make_shared<rt::Sprite>()) {}

CountryUnderHud::~CountryUnderHud() {
    drop();
}

::testing::AssertionResult CountryUnderHud::loadSample() {
    return citytest::loadSampleDatabase(*_sample);
}

std::shared_ptr<game::CountryMap> CountryUnderHud::layOut(const Size& size, rt::DisplayObjectContainer& stage,
                                                          const std::function<void()>& frame) {
    drop();
    const game::PlayerVo& player = *game::CityData::player;
    // The map reads the sample's rows and pictures while it lays out and places its objects; the HUD keeps
    // the fixture's.
    auto own = engine::Pools::staticData;
    auto ownPictures = engine::Pools::isoAssetsManager;
    auto ownClips = engine::Pools::movieClipManager;
    engine::Pools::staticData = _sample;
    citytest::resetSceneStores();
    game::CountryData::getInstance().curServerGroup = player.serverGroup;
    _map = std::make_shared<game::CountryMap>(uint32_t(size.aspect.width), uint32_t(size.aspect.height));
    _window->addChild(_map);
    stage.addChildAt(_window, 0);
    for (int i = 0; i < 200 && !_map->laidOut(); ++i) citytest::pumpSceneStores();
    const bool laidOut = _map->laidOut();
    if (laidOut) {
        const uint32_t kingdom = player.serverGroup;
        testpeer::PeerCity home;
        home.cityId = game::CityData::cityDataFull->cityId;
        home.cityName = game::CityData::cityDataFull->cityName;
        home.posX = player.sPosX;
        home.posY = player.sPosY;
        std::vector<std::shared_ptr<game::MapBuildReceiveVo>> objects;
        for (const testpeer::PeerMapObject& o : worldAround(home)) {
            objects.push_back(objectOf(o, kingdom));
            // A city names the kingdom its owner comes from.
            if (o.id == testpeer::PeerMap::cityObject(home)) objects.back()->sParam = kingdom;
        }
        for (const auto& build : objects) {
            game::MapInfoData::getInstnace().add(build);
            _map->buildLayer()->refreshBuild(*build);
        }
        // The camera's glide to the city, and the objects' models: the clip loader takes one at a time, a
        // load of the HUD's store among them.
        constexpr int kGlideFrames = 40, kMostFrames = 400;
        for (int i = 0; i < kMostFrames && (i < kGlideFrames || engine::MovieClipManager::currentLoadUrl() ||
                                            engine::MovieClipManager::numWaiting() > 0);
             ++i) {
            rt::AssetStore::updateAll();
            frame();
        }
    }
    engine::Pools::staticData = own;
    _scenePictures = engine::Pools::isoAssetsManager;
    _sceneClips = engine::Pools::movieClipManager;
    engine::Pools::isoAssetsManager = ownPictures;
    engine::Pools::movieClipManager = ownClips;
    _window->setClipRect(rt::Rectangle{0, 0, size.aspect.width, size.aspect.height});
    if (!laidOut) {
        ADD_FAILURE() << "the country map never laid out at " << size.label;
        drop();
    }
    return _map;
}

void CountryUnderHud::drop() {
    if (!_map) return;
    _map->dispose();
    _map.reset();
    _window->removeChildren();
    _window->removeFromParent();
    countrytest::emptyCountryStores();
}

}  // namespace gallery
