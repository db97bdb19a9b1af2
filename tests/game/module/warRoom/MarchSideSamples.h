// The sample stores and panels of the war room, the rally window, the
// embassy, the marketplace and the resource sending window, for the
// gallery's pictures.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Pools.h"
#include "engine/display/Mediator.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/data/CityData.h"
#include "game/data/CountryData.h"
#include "game/data/HeartBeat.h"
#include "game/data/UserAttrInfoType.h"
#include "game/data/datas/alliancedata/MarketPlaceData.h"
#include "game/data/datas/march/MarchEmbassyData.h"
#include "game/data/datas/march/MarchWarRoomData.h"
#include "game/data/datas/march/WarMassData.h"
#include "game/data/vo/march/MarchWithVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IEmbassy.h"
#include "game/interfaces/IMarketPlace.h"
#include "game/interfaces/IWarRoom.h"
#include "game/interfaces/IWarRoomInfo.h"
#include "game/module/marketplace/view/MarketPlaceDeatilMediator.h"
#include "game/module/marketplace/view/MarketPlaceDeatilSkin.h"
#include "game/module/warRoom/view/WarAllianceMediator.h"

namespace marchsidesamples {

// Hands over a finished mediator, which a window made with arguments needs, such as the rally
// window with its id and kind. sendingWindow passes a panel class instead, since its window takes
// its input from CountryData.
inline void addPanel(const std::shared_ptr<engine::Mediator>& panel) {
    engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false, panel);
}

// The heartbeat's milliseconds cut down to whole seconds, the unit of the rally times below.
inline uint32_t now() {
    return uint32_t(game::HeartBeat::getInstance().systemDate() / 1000);
}

// The side ids are derived from the rally id, so samples do not clash: 901 gives attacker 1001 and
// defender 1101, 902 gives 1002 and 1102.
inline void rally(uint32_t id, bool attack, const std::string& attacker, const std::string& defender,
                  uint32_t had, uint32_t state) {
    auto vo = std::make_shared<game::WarMassVo>();
    vo->idRally = game::UInt64(id, 0);
    vo->idAtker = game::UInt64(id + 100, 0);
    vo->idDefer = game::UInt64(id + 200, 0);
    vo->szAtkerName = attacker;
    vo->szDeferName = defender;
    vo->nCanRallyArmyNum = 12000;
    vo->nHadRallyArmyNum = had;
    // The rally lasts 120 + 480 = 600 seconds and a fifth of it has passed, so a picture shows a
    // bar that is partly filled.
    vo->nStartTime = now() - 120;
    vo->nEndTime = now() + 480;
    vo->nState = state;
    vo->nSlotCount = 5;
    // The record does not say which side it is for; the list it is put into decides that.
    if (attack)
        game::WarMassData::getInstance().upDateArtWar(vo);
    else
        game::WarMassData::getInstance().upDateDefWar(vo);
}

// The owner id is the march id plus 1000, so march 1 belongs to 1001, the attacker of rally 901.
// The troop count travels in nParam3.
inline std::shared_ptr<game::MapMarchDataReceiveVo> march(uint32_t id, const std::string& owner,
                                                          uint32_t troops) {
    auto vo = std::make_shared<game::MapMarchDataReceiveVo>();
    vo->i64MarchID = game::UInt64(id, 0);
    vo->i64OwnerID = game::UInt64(id + 1000, 0);
    vo->sUserName = owner;
    vo->nParam3 = troops;
    vo->nLookface = 1;
    vo->sMarchType = 6;
    return vo;
}

// Two attack rallies and a defence rally, told to the open views.
inline void rallies() {
    // Emptied first, because rallyWindow() calls this again and the rows must not mix with those
    // of an earlier picture.
    game::WarMassData::resetForTests();
    rally(901, true, "Harrowgate", "Stonebridge", 4200, 1);
    rally(902, true, "Ravenhold", "Eastmere", 9800, 2);
    rally(903, false, "Blackmoor", "Harrowgate", 2500, 1);
}

// Tells the open war room to read the store again, so it belongs after the rows are in.
inline void tellRallies() {
    game::InterFaceManager::getInstance().update(&game::IWarRoom::updateWarRoom);
}

// The window of the first attack rally with three marches in its slots.
inline void rallyWindow() {
    // The window below knows its rally just by the id "901", so the rally has to be in the store
    // before the window is made.
    rallies();
    game::MarchWarRoomData::resetForTests();
    // The three marches add up to 2000 + 1200 + 1000 = 4200, the number already gathered that
    // rallies() gives 901. Change one and the slots no longer match the total.
    for (auto [id, name, troops] :
         {std::tuple{1u, "Harrowgate", 2000u}, std::tuple{2u, "Dara", 1200u}, std::tuple{3u, "Osric", 1000u}})
        game::MarchWarRoomData::getInstance().add(march(id, name, troops));
    addPanel(engine::Mediator::create<game::WarAllianceMediator>("901", 0u));
    // Comes after the panel is added, so that the window is there to hear it.
    game::InterFaceManager::getInstance().update(&game::IWarRoomInfo::updateWarInfo);
}

// Two reinforcements stationed in the own city, of 300 and 200 troops against a room of 1000.
inline void stationed() {
    game::MarchEmbassyData::resetForTests();
    game::MarchEmbassyData::getInstance().add(march(11, "Dara", 300));
    game::MarchEmbassyData::getInstance().add(march(12, "Osric", 200));
    // Set before the update, as the embassy shows its troops against this capacity.
    game::CityData::player->userAtts.set(game::UserAttrInfoType::HELP_ARMY_CAPACITY, 1000);
    game::InterFaceManager::getInstance().update(&game::IEmbassy::updateEmbassy);
}

// Icon and place are computed from the id to vary the rows: 301 gives icon 1 at (120, 81), 302
// gives icon 0 at (121, 82). The last line tells the open marketplace once, after all four are in.
inline void members() {
    game::MarketPlaceData::resetForTests();
    uint32_t id = 301;
    for (const char* name : {"Dara", "Osric", "Ysolde", "Brannoc"}) {
        auto vo = std::make_shared<game::MarketPlaceVo>();
        vo->idMember = id;
        vo->sIcon = id % 2;
        vo->sPosX = 120 + id % 7;
        vo->sPosY = 80 + id % 5;
        vo->szName = name;
        game::MarketPlaceData::getInstance().pushOne(vo);
        ++id;
    }
    game::InterFaceManager::getInstance().update(&game::IMarketPlace::update);
}

// The sending window aimed at a member, with wood and ore loaded.
inline void sendingWindow() {
    auto pending = std::make_shared<game::MarchWithVo>();
    pending->marchType = 2;
    // The place of member 302, "Osric", as members() computes it: 120 + 302 % 7 = 121 and 80 + 302
    // % 5 = 82.
    pending->pos = rt::Point{121, 82};
    // Stored before the panel is asked for, because the event carries just the panel's class and
    // the window finds its target here.
    game::CountryData::getInstance().mMarch = pending;
    engine::Pools::eventDispatcher->dispatchEventWith(
        game::ViewManager::ADD_PANEL, false, game::PanelClass::of<game::MarketPlaceDeatilMediator>());
}

}  // namespace marchsidesamples
