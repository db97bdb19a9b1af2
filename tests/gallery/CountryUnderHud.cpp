#include "CountryUnderHud.h"

#include <cstdint>
#include <string>

#include "engine/core/Pools.h"
#include "engine/loading/MovieClipManager.h"
#include "game/data/CityData.h"
#include "game/data/CountryData.h"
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

// The sample world's objects as the test peer places them (kinds and models of its map).
struct WorldObject {
    uint64_t id;
    uint32_t x, y, kind, model, type = 0, level = 1, life = 0;
};

// Around the player's city: the free farm below it to the right, the tutorial's wolves below it to the left,
// the campaign's checkpoint, the sample monster and the holy land a few cells off.
std::vector<WorldObject> worldAround(uint32_t x, uint32_t y) {
    constexpr uint32_t RESOURCE = 1, MONSTER = 2, HOLY = 6, CHECKPOINT = 7;
    return {
        {testpeer::PeerMap::SAMPLE_FARM, x + 1, y + 1, RESOURCE, 200101,
         testpeer::PeerMap::resourceKindOf(200101)},
        {testpeer::PeerTutorial::NEAR_MONSTER, x - 1, y + 1, MONSTER, 400101, 12, 3, 600},
        {2002, 86, 355, MONSTER, 400101, 3, 1, 800},
        {testpeer::PeerCampaign::CHECKPOINT_ID, testpeer::PeerCampaign::CHECKPOINT_X,
         testpeer::PeerCampaign::CHECKPOINT_Y, CHECKPOINT, 700100, 1},
        {2003, 90, 360, HOLY, 600100},
    };
}

std::shared_ptr<game::MapBuildReceiveVo> objectOf(const WorldObject& o, uint32_t kingdom) {
    auto build = std::make_shared<game::MapBuildReceiveVo>();
    build->sAction = game::MapBuildActionType::MAP_BUILD_ACTION_ADD;
    build->sServerGroup = kingdom;
    build->sPosX = o.x;
    build->sPosY = o.y;
    build->sObjType = o.kind;
    build->nModeType = o.model;
    build->sType = o.type;
    build->sLev = o.level;
    build->nParam1 = build->nParam2 = o.life;
    build->i64MapDataID = game::UInt64::fromValue(o.id);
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
        constexpr uint32_t CITY = 3, CITY_MODEL = 300100;
        auto city = objectOf({testpeer::PeerMap::cityObject(home), uint32_t(player.sPosX),
                              uint32_t(player.sPosY), CITY, CITY_MODEL},
                             kingdom);
        city->sParam = kingdom;
        city->sUserName = game::CityData::cityDataFull->cityName;
        std::vector<std::shared_ptr<game::MapBuildReceiveVo>> objects = {city};
        for (const WorldObject& o : worldAround(uint32_t(player.sPosX), uint32_t(player.sPosY)))
            objects.push_back(objectOf(o, kingdom));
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
