/*
 * Sorts incoming march frames into the map, owner, embassy, war room and tower stores and
 * refreshes the views that depend on them. Each successful frame becomes one shared record, which
 * first may release the checkpoint general and then goes through a switch on the action. Single
 * marches are stored and announced at once. Lists arrive as a begin frame that prepares the store,
 * data frames that add silently, and an end frame that tells the observers, so the frames must
 * come in that order.
 */
#include "game/module/map/country/net/MapMarchData.h"

#include <memory>
#include <string>

#include "engine/core/Pools.h"
#include "game/data/CityData.h"
#include "game/data/datas/GeneralsListData.h"
#include "game/data/datas/march/MarchEmbassyData.h"
#include "game/data/datas/march/MarchInfoData.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/data/datas/march/MarchTowerData.h"
#include "game/data/datas/march/MarchWarRoomData.h"
#include "game/data/tables/CommUtil.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/ICountryMarchOwnerAdd.h"
#include "game/interfaces/IEmbassy.h"
#include "game/interfaces/IWarRoomInfo.h"
#include "game/interfaces/IWatchTower.h"
#include "game/interfaces/IWatchTowerPage.h"
#include "game/module/map/country/interfaces/ICountryMarchAdd.h"
#include "game/module/map/country/interfaces/ICountryMarchOwnerUpdate.h"
#include "game/module/map/country/interfaces/ICountryMarchReach.h"
#include "game/module/map/country/interfaces/ICountryMarchUpdate.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/pusher/PusherFecade.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

using A = MapMarchDataActionType;

namespace {

// MapMarchType values the reader tells apart.
constexpr uint32_t MARCH_SCOUT = 1;
constexpr uint32_t MARCH_OCCUPY = 4;
constexpr uint32_t MARCH_CHECKPOINT = 9;
// MarchStateType of a march on its way.
constexpr uint32_t MARCH_GOING = 1;
// `systemComm` rows naming the texts of the notifications of an incoming scout and attack.
constexpr int64_t SCOUT_NOTICE_ROW = 204;
constexpr int64_t ATTACK_NOTICE_ROW = 205;

// The notification of a scout or an attack on its way to the city: the
// text's first "_" piece is the title, the second the body.
void notifyIncoming(const MapMarchDataReceiveVo& march) {
    // Row 0 means nothing to announce, so march types other than scout and occupy leave before any
    // text is looked up.
    int64_t row = 0;
    if (march.sMarchType == MARCH_SCOUT) row = SCOUT_NOTICE_ROW;
    if (march.sMarchType == MARCH_OCCUPY) row = ATTACK_NOTICE_ROW;
    if (row == 0) return;
    const std::string text = TypeTexts::dbName(CommUtil::getParam(row));
    const size_t cut = text.find('_');
    // Without a "_" cut is npos, and substr(0, npos) makes the whole text the title while the body
    // stays empty.
    const std::string title = text.substr(0, cut);
    std::string body;
    if (cut != std::string::npos) {
        body = text.substr(cut + 1);
        // Drops everything from the second "_" on: "A_B_C" gives title "A" and body "B". With a
        // single "_", find returns npos and the rest is kept whole.
        body = body.substr(0, body.find('_'));
    }
    PusherFecade::getInstance().notification(title, body);
}

// Refreshes all that depends on the tower store, after a single change or at the end of a list.
// Both parameters refer to the same record: observers take it by reference, while the event
// carries the shared pointer. Callers must finish writing the store first.
void towerChanged(const MapMarchDataReceiveVo& march, const std::shared_ptr<MapMarchDataReceiveVo>& shared) {
    auto& observers = InterFaceManager::getInstance();
    observers.update(&IWatchTowerPage::update, 0);
    observers.update(&IWatchTower::updateTime, march);
    // The alarm looks at the tower's store, written before.
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(EventType::CITY_WARNNING, false, shared);
}

}  // namespace

void MapMarchDataReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    if (result != 0) {
        showResultError(Protocol::MAP_MARCH_DATA, result, true);
        return;
    }
    // Held by shared pointer because the stores and the warning event are handed this same record.
    // The header values are filled in before any of them receives it.
    auto march = std::make_shared<MapMarchDataReceiveVo>(FieldsRead::record<MapMarchDataReceiveVo>(in));
    march->sAction = action;
    march->sResult = result;

    // The general kept for the checkpoints has been sent elsewhere. Only the
    // player's own marches tell of the player's generals: another player's
    // general of the same type frees nobody.
    GeneralsListData& generals = GeneralsListData::getInstance();
    // Runs ahead of the switch, so it applies to every action, list frames included. With general
    // type 7 kept, an own march of type 4 led by 7 resets the id to 0, while one of type 9 leaves
    // it at 7.
    if (march->sWarriorType == generals.checkPointGeneralId() && march->sMarchType != MARCH_CHECKPOINT &&
        march->marchColor() == 1)
        generals.setCheckPointGeneralId(0);

    auto& observers = InterFaceManager::getInstance();
    const MapMarchDataReceiveVo& vo = *march;
    // A march a store refuses (it is full) is shown by nobody either.
    switch (action) {
        case A::MARCH_INFO_ACTION_ADD:
            if (MarchInfoData::getInstance().add(march)) observers.update(&ICountryMarchAdd::addMarch, vo);
            break;
        // Update and reach-now go through the same add as a new march; only the observer interface
        // told afterwards differs.
        case A::MARCH_INFO_ACTION_UPDATE:
            if (MarchInfoData::getInstance().add(march))
                observers.update(&ICountryMarchUpdate::updateMarch, vo);
            break;
        case A::MSG_GAME_MARCH_INFO_ACTION_REACH_NOW:
            if (MarchInfoData::getInstance().add(march))
                observers.update(&ICountryMarchReach::reachMarch, vo);
            break;
        // The player's own marches live in a separate store with their own observers, so these two
        // actions leave the map's march store untouched.
        case A::MARCH_INFO_ACTION_ADD_OWNER:
            if (MarchOwnerData::getInstance().add(march))
                observers.update(&ICountryMarchOwnerAdd::addOwnerMarch, vo);
            break;
        case A::MARCH_INFO_ACTION_UPDATE_OWNER:
            if (MarchOwnerData::getInstance().add(march))
                observers.update(&ICountryMarchOwnerUpdate::updateOwnerMarch, vo);
            break;
        case A::MSG_GAME_MARCH_INFO_ACTION_BUILD_MARCH:
            // Any state other than going takes the march off the tower, looked up by the text form
            // of its id. Only a going march is notified and stored, and both branches then refresh
            // the tower views.
            if (vo.cMarchState != MARCH_GOING) {
                MarchTowerData::getInstance().remove(vo.i64MarchID.toString());
            } else {
                notifyIncoming(vo);
                MarchTowerData::getInstance().update(march);
            }
            towerChanged(vo, march);
            break;
        case A::MSG_GAME_MARCH_INFO_ACTION_EMBASSY_MARCH_BEGIN:
            MarchEmbassyData::getInstance().beginList();
            break;
        case A::MSG_GAME_MARCH_INFO_ACTION_EMBASSY_MARCH_DATA:
            MarchEmbassyData::getInstance().add(march);
            break;
        // The war room view is refreshed here too, so a change in the embassy list reaches both
        // views.
        case A::MSG_GAME_MARCH_INFO_ACTION_EMBASSY_MARCH_END:
            observers.update(&IEmbassy::updateEmbassy);
            observers.update(&IWarRoomInfo::updateWarInfo);
            break;
        case A::MSG_GAME_MARCH_INFO_ACTION_RALLY_MARCH_BEGIN:
            MarchWarRoomData::getInstance().clear();
            break;
        case A::MSG_GAME_MARCH_INFO_ACTION_RALLY_MARCH_DATA:
            MarchWarRoomData::getInstance().add(march);
            break;
        case A::MSG_GAME_MARCH_INFO_ACTION_RALLY_MARCH_END:
            observers.update(&IWarRoomInfo::updateWarInfo);
            break;
        case A::MSG_GAME_MARCH_INFO_ACTION_WATCH_TOWER_MARCH_BEGIN:
            MarchTowerData::getInstance().clear();
            break;
        // List members are added without a notification; only the single-march action above
        // announces a scout or an attack.
        case A::MSG_GAME_MARCH_INFO_ACTION_WATCH_TOWER_MARCH_DATA:
            MarchTowerData::getInstance().add(march);
            break;
        // The record passed on here is the end frame's own, not a member of the list; the marches
        // themselves are in the tower store.
        case A::MSG_GAME_MARCH_INFO_ACTION_WATCH_TOWER_MARCH_END:
            towerChanged(vo, march);
            break;
        // An unlisted action, such as 9, has still been decoded and has gone through the
        // checkpoint general check, but it reaches no store and no observer.
        default:
            break;
    }
}

}  // namespace game
