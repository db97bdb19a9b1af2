// The country map with server objects pushed as the 5203 and 5201 readers
// hand them on (store first, then the object layer; updates fire
// "SHOW_BLOOD_BUILD" before the store takes them), for the overlay, effect
// and monster layers.
#pragma once

#include "CountryMarchFixture.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IDataDispose.h"
#include "game/module/map/country/net/MapBuild.h"
#include "game/module/map/country/net/MapDisappare.h"
#include "runtime/app/Timer.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/display/MovieClip.h"

namespace countrytest {

using BuildPtr = std::shared_ptr<game::MapBuildReceiveVo>;

// Tests call add, change, arrive and leave instead of touching the layers. Each helper sets the
// action, keeps the order between store and listeners, and reaches the layers through the
// interface manager. The language tables are process-wide, so they are set up and dropped with
// each test.
class CountryOverlayFixture : public CountryMarchFixture {
protected:
    void SetUp() override {
        CountryMarchFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be checked here
        // before the player is touched.
        if (IsSkipped()) return;
        game::CityData::player->allianceId = 9;
        engine::Pools::language = std::make_shared<rt::XmlTree>(
            rt::XmlTree::parse("<language><pointName>Pass</pointName></language>"));
        // The digits in monsterName12 match sType 12, which is how the sample monsters come to be
        // called Wolves.
        engine::Pools::languageDataBaseName = std::make_shared<rt::XmlTree>(
            rt::XmlTree::parse("<databaseName><monsterName12>Wolves</monsterName12><rebelName>Rebels</"
                               "rebelName></databaseName>"));
        // Records the type of each health event in `events`. The lambda holds `this`, so it must
        // not outlive the fixture.
        listeners.push_back(engine::Pools::eventDispatcher->addEventListener(
            game::CountryBuildEvent::SHOW_BLOOD_BUILD, [this](rt::Event& e) { events.push_back(e.type()); }));
    }

    void TearDown() override {
        engine::Pools::language.reset();
        engine::Pools::languageDataBaseName.reset();
        CountryMarchFixture::TearDown();
    }

    // An object of kingdom 7 in a cell near the player's city.
    static BuildPtr object(uint64_t id, uint32_t kind, uint32_t model, uint32_t x = 120, uint32_t y = 402) {
        auto build = std::make_shared<game::MapBuildReceiveVo>();
        build->sServerGroup = 7;
        build->sPosX = x;
        build->sPosY = y;
        build->sObjType = kind;
        build->nModeType = model;
        build->sParam = 7;
        build->sLev = 5;
        build->i64MapDataID = game::UInt64::fromValue(id);
        return build;
    }
    // The same object as the server sends it again (not marked for deletion).
    static BuildPtr copy(const BuildPtr& build) {
        // A separate object matters: editing the stored one in place would change the old value
        // too, and a step from 300 to 350 would compare 350 with 350.
        auto again = std::make_shared<game::MapBuildReceiveVo>(*build);
        again->isReqGC = false;
        return again;
    }
    static void tell(const game::MapBuildReceiveVo& build) {
        game::InterFaceManager::getInstance().update(&game::ICountryBuild::refreshBuild, build);
    }
    static void add(const BuildPtr& build) {
        build->sAction = game::MapBuildActionType::MAP_BUILD_ACTION_ADD;
        game::MapInfoData::getInstnace().add(build);
        tell(*build);
    }
    // The event goes out while the store still holds the old object, so a listener can take the
    // difference: stored 300 and new 350 make +50. After the store's update that old value would
    // be gone.
    static void change(const BuildPtr& build) {
        build->sAction = game::MapBuildActionType::MAP_BUILD_ACTION_UPDATE;
        engine::Pools::eventDispatcher->dispatchEventWith(game::CountryBuildEvent::SHOW_BLOOD_BUILD, false,
                                                          build);
        game::MapInfoData::getInstnace().update(build);
        tell(*build);
    }
    static void arrive(const BuildPtr& build) {
        build->sAction = game::MapBuildActionType::MAP_BUILD_ACTION_TRANS;
        auto& store = game::MapInfoData::getInstnace();
        // The old cell must be read before add() replaces the entry. An id the store doesn't know
        // leaves sOldPosX and sOldPosY as the caller set them.
        if (auto old = store.getVoById64(build->i64MapDataID.toString())) {
            build->sOldPosX = old->sPosX;
            build->sOldPosY = old->sPosY;
        }
        store.add(build);
        tell(*build);
    }
    // The reverse of add(): the layers hear of the removal first and can still find the object in
    // the store, which drops it last.
    static void leave(
        const BuildPtr& build,
        uint32_t action = game::MapBuildDisappareActionType::MAP_OBJ_DISAPPARE_ACTION_DISAPPARE) {
        game::MapDisappareReceiveVo vo;
        vo.sAction = action;
        vo.sPosX = build->sPosX;
        vo.sPosY = build->sPosY;
        vo.i64MapDataID = build->i64MapDataID;
        game::InterFaceManager::getInstance().update(&game::ICountryBuildDisappare::disappareBuild, vo);
        game::MapInfoData::getInstnace().remove(vo.i64MapDataID);
    }
    static void logout() { game::InterFaceManager::getInstance().update(&game::IDataDispose::dataDispose); }
    static void fire(const std::string& type) { engine::Pools::eventDispatcher->dispatchEventWith(type); }
    // Cells are keyed by position, not by id, as in "121_402"; two objects on one cell share a
    // key.
    static std::string key(const BuildPtr& build) {
        return std::to_string(build->sPosX) + "_" + std::to_string(build->sPosY);
    }
    // Odd rows are shifted right by half a cell: 121,402 gives 30976, 25728 and 121,403 gives
    // 31104, 25792.
    static rt::Point stagePos(const BuildPtr& build) {
        return {build->sPosX * 256.0 + (build->sPosY % 2 ? 128 : 0), build->sPosY * 64.0};
    }
    static rt::TexturePtr mapPicture(const std::string& name) {
        return engine::Pools::isoAssetsManager->getTexture(name);
    }
    // Frames of `seconds` on the virtual clock, with the loader's due sweeps.
    void run(double total, double step = 0.05) {
        // The margin absorbs rounding: ten steps of 0.05 can add up to just under 0.5, which would
        // otherwise run an eleventh frame.
        for (double t = 0; t < total - 1e-9; t += step) {
            frame(step);
            rt::Timer::fireDue();
        }
    }
    // Returns -1 for an atlas with no use record, and 0 for one that is recorded but has no user
    // left.
    static int uses(const std::string& atlas) {
        const auto* record = engine::MovieClipManager::useRecordOf(atlas);
        return record ? record->count : -1;
    }
    static bool atlasLoaded(const std::string& atlas) {
        return engine::Pools::movieClipManager->getTextureAtlas(atlas) != nullptr;
    }
};

}  // namespace countrytest
