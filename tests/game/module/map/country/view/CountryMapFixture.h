// The country map built from the sample app folder's tile map, atlas and
// configuration database, on a stage of its own, with a loopback server
// that records the frames it sends.
#pragma once

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "../../city/CitySceneFixture.h"
#include "CountryStores.h"
#include "SampleCountry.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/CityData.h"
#include "game/data/CountryData.h"
#include "game/data/type/BuildType.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/events/CountryMarchEvent.h"
#include "game/module/map/country/logic/CountryMapLogic.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/module/map/country/view/CountryBuildLayer.h"
#include "game/module/map/country/view/CountryMap.h"
#include "game/module/map/pools/CountryPools.h"
#include "game/net/support/LoopbackGameConnection.h"
#include "game/net/support/SessionState.h"
#include "game/net/support/WireBytes.h"
#include "support/UiPackSupport.h"

namespace countrytest {

using Bytes = std::vector<uint8_t>;

// Readies the global stores, the session and a loopback server for a country map, but builds no
// map: a test calls buildCountry() itself, so it can first change the player, the stores or a
// requested cell. Events of the types listed in SetUp are recorded from then on.
class CountryMapFixture : public citytest::CitySceneFixture {
protected:
    // The size is set here and not in SetUp, so that a derived fixture's constructor can still
    // replace it before SetUp hands it to the hint layer.
    CountryMapFixture() {
        stageWidth = 1136;
        stageHeight = 640;
    }
    void SetUp() override {
        CitySceneFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be asked for here
        // before the globals below are touched.
        if (IsSkipped()) return;
        nettest::resetSessionState();
        resetCountry();
        engine::Pools::swfAssetsManager = testsupport::sampleUiPack();
        // The full panels (the own alliance's castle) are laid out for an aspect class.
        engine::GameConfig::WIDTH_HEIGHT_RATIO = "169";
        hints = std::make_shared<rt::Sprite>();
        game::Suspend::initilize(hints, stageWidth, stageHeight);
        engine::JAlert::YES = 2;
        engine::JAlert::registerBtnFlag(2, "2", [](const std::string& label, double w, double h) {
            return std::make_shared<engine::JButton>(std::make_shared<rt::Quad>(w, h, 0x0000ff), label);
        });
        // The player is of kingdom 7 with city 77 at cell (120, 400). Tests lean on these values:
        // an object owned by 77 is the player's own, and the camera starts at that cell unless
        // another was asked for.
        game::CityData::player = std::make_shared<game::PlayerVo>();
        game::CityData::player->serverGroup = game::CityData::player->oldServerGroup = 7;
        game::CityData::player->sPosX = 120;
        game::CityData::player->sPosY = 400;
        game::CityData::cityDataFull = std::make_shared<game::CityDataFull>();
        game::CityData::cityDataFull->cityId = 77;
        // Without a barracks record a request to go to the country map ends in a dialog and no
        // screen switch.
        game::CityData::cityDataFull->buildData = {record(5, game::BuildType::BARRACKS, 1)};
        game::CountryData::getInstance().curServerGroup = 7;
        game::NoobData::index = game::NoobData::OVER;
        game::NoobData::outCmpl = true;
        // The connection stands before any map is built, so the map's enter request is the first
        // frame recorded, with index 0.
        server = std::make_unique<nettest::LoopbackGameConnection>();
        for (const std::string& type :
             {game::EventType::COUNTRY_LOAD_COMPLETE, game::EventType::CAMERA_MOVE,
              game::CountryMarchEvent::GOTO_ISO_POS, game::CountryMarchEvent::SYNC_CAMERA_COORDINATE,
              game::EventType::CHANGE_SCREEN_2_COUNTRY, game::CountryBuildEvent::ADD_MAP_BUILD,
              game::CountryBuildEvent::UPDATE_MAP_BUILD, game::CountryBuildEvent::REMOVE_MAP_BUILD,
              game::CountryBuildEvent::TRANS_TO_MAP_BUILD, game::CountryBuildEvent::TRANS_AWAY_MAP_BUILD})
            listeners.push_back(engine::Pools::eventDispatcher->addEventListener(type, [this](rt::Event& e) {
                // Name and payload are appended together, so the same index in both lists means
                // the same event. A test that clears one and goes on to read payloads must clear
                // the other too.
                events.push_back(e.type());
                eventData.push_back(e.data());
            }));
    }
    void TearDown() override {
        // The listeners go first, so nothing dispatched while the map is disposed is recorded. The
        // map is disposed while the server and the stage still exist; it is null when a test never
        // built it or let it go itself.
        listeners.clear();
        if (country) country->dispose();
        server.reset();
        country.reset();
        game::Suspend::resetForTests();
        resetCountry();
        nettest::resetSessionState();
        engine::GameConfig::resetForTests();
        CitySceneFixture::TearDown();
    }
    static void resetCountry() { emptyCountryStores(); }

    // Loads the map; it starts itself once built.
    void buildCountry() {
        country = std::make_shared<game::CountryMap>(uint32_t(stageWidth), uint32_t(stageHeight));
        stage->addChild(country);
        // Loading takes a varying number of pumps, so the loop ends at the layout and gives up
        // after 200. The ASSERT below returns from this function only, which is why callers wrap
        // the call in ASSERT_NO_FATAL_FAILURE.
        for (int i = 0; i < 200 && !country->laidOut(); ++i) pump();
        ASSERT_TRUE(country->laidOut()) << "the country map never laid out";
        frame();
    }
    // A pushed object of kingdom 7.
    static std::shared_ptr<game::MapBuildReceiveVo> object(uint64_t id, uint32_t x, uint32_t y, uint32_t kind,
                                                           uint32_t model = 300100) {
        auto build = std::make_shared<game::MapBuildReceiveVo>();
        // Action 1 places the object, 2 updates it and 3 announces an arrival that is placed
        // later; tests change the field before they refresh again.
        build->sAction = 1;
        build->sServerGroup = 7;
        build->sPosX = x;
        build->sPosY = y;
        build->sObjType = kind;
        build->nModeType = model;
        // The home kingdom, equal to the player's here. A city whose value differs, such as 2, is
        // drawn with the enemy texture, though it stands in kingdom 7.
        build->sParam = 7;
        build->i64MapDataID = game::UInt64::fromValue(id);
        return build;
    }
    void push(const std::shared_ptr<game::MapBuildReceiveVo>& build) {
        // The store comes before the layer: a later removal names the object by id, and the cell
        // it is taken from is the stored one.
        game::MapInfoData::getInstnace().add(build);
        layer().refreshBuild(*build);
    }
    // Every object of `kSampleObjects` on the map.
    void placeSampleObjects() {
        for (const SampleObject& o : kSampleObjects) {
            auto build = object(o.id, o.x, o.y, o.kind, o.model);
            build->sParam = o.home;
            build->sUserName = o.owner;
            push(build);
        }
    }
    game::CountryBuildLayer& layer() const { return *country->buildLayer(); }
    // The frames the server has received, waiting for at least `count`.
    std::vector<Bytes> sent(size_t count) const { return server->frames(count); }
    // The 24 bytes of a map request. Action 1 enters with the view's size in cells, 2 leaves, and
    // 3 asks for the area round the cell (p1, p2) of kingdom `group`; the closing 64-bit id stays
    // zero for these.
    static Bytes query(uint32_t action, uint32_t p1, uint32_t p2, uint32_t group) {
        return nettest::WireBytes().u16(action).u16(0).u32(p1).u32(p2).u32(group).u64(0, 0);
    }
    // Counts since the last `events.clear()`. A type that SetUp doesn't listen for gives 0 whether
    // or not it was dispatched.
    size_t count(const std::string& type) const {
        return size_t(std::count(events.begin(), events.end(), type));
    }

    std::unique_ptr<nettest::LoopbackGameConnection> server;
    std::shared_ptr<game::CountryMap> country;
    std::shared_ptr<rt::Sprite> hints;
    std::vector<std::string> events;
    std::vector<std::any> eventData;
    std::vector<rt::ScopedListener> listeners;
};

}  // namespace countrytest
