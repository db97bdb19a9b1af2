/*
 * Sends the city's build, upgrade and demolition requests and writes the server's building records
 * into `CityData::cityDataFull`. The request methods funnel into two helpers that fill one
 * CityBuildInfoSendVo and hand it to SendActionManager, touching no stored record. Replies come in
 * through setBuildInfo, buildDestroy and buildUpdateInfo, which find the slot, change it and then
 * announce its index, so listeners meet the new values. Only setBuildInfo creates the city or
 * appends slots; the other two store nothing for a building the city does not hold.
 */
#include "game/module/city/logic/CityNetLogic.h"

#include <string>

#include "engine/core/Pools.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/hint/ParticleHint.h"
#include "game/data/CityData.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IGeneralsList.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/city/net/CityBuildInfo.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/logic/NoobNetLogic.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/WireReader.h"
#include "game/net/manager/ReplyView.h"
#include "game/net/manager/SendActionManager.h"
#include "game/sound/SoundManager.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

namespace {

using A = BuildInfoActionType;

// The slots whose buildings the first tutorial steps wait for.
constexpr uint32_t CITY_HALL_SLOT = 1;
constexpr uint32_t FIRST_FARM_SLOT = 30;
// From this city-hall level on, a level-up shows its award.
constexpr uint32_t AWARD_LEVEL = 3;
// The tutorial's side sequences that finished buildings start.
constexpr uint32_t BARRACKS_SEQUENCE = 100;
constexpr uint32_t ACADEMY_SEQUENCE = 200;
constexpr uint32_t MINE_SEQUENCE = 800;
// The mine sequence waits for a city hall of this level.
constexpr uint32_t MINE_HALL_LEVEL = 3;

// Without a dispatcher the event is dropped, while the state written before it stays.
void dispatch(const std::string& type, std::any data = {}) {
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(type, false, std::move(data));
}

// The tutorial step that a building's new status finishes, or none.
const char* tutorialStep(const BuildDataVo& build) {
    // The hall is known by its slot alone, the farm by slot and type, so another building on slot
    // 30 finishes no step.
    if (build.index == CITY_HALL_SLOT)
        return build.status == 2 ? "step_10" : build.status == 0 ? "step_11" : nullptr;
    if (build.index == FIRST_FARM_SLOT && build.type == BuildType::FARM)
        return build.status == 1 ? "step_5" : build.status == 0 ? "step_6" : nullptr;
    return nullptr;
}

// The first side sequence of the tutorial that a finished building starts,
// each at most once per account.
void startTutorialSequence(const BuildDataVo& build) {
    if (build.status != 0) return;
    if (build.type == BuildType::BARRACKS && !NoobData::aramyCmpl) {
        // The flag goes up before the step is sent, so later idle records of the type start
        // nothing again.
        NoobData::aramyCmpl = true;
        NoobNetLogic::setNoobStep(BARRACKS_SEQUENCE);
    } else if (build.type == BuildType::STUDY_SCHOOL && !NoobData::techCmpl) {
        NoobData::techCmpl = true;
        NoobNetLogic::setNoobStep(ACADEMY_SEQUENCE);
    } else if (build.type == BuildType::MINE_MILL && !NoobData::okuCmpl) {
        const BuildDataVo* hall = CityLogic::getBuildData(BuildType::FORTRESS);
        const BuildDataVo* mine = CityLogic::getBuildData(BuildType::MINE_MILL);
        // The caller has stored the record by now, so getBuildData sees its new level. The best
        // mine must stand on another slot and be strictly higher: a finished mine of level 2
        // beside one of level 4 starts the sequence, 4 beside 4 does not. Until then the flag
        // stays down and a later idle mine record tries again.
        if (hall && hall->level >= MINE_HALL_LEVEL && mine && mine->index != build.index &&
            mine->level > build.level) {
            NoobData::okuCmpl = true;
            NoobNetLogic::setNoobStep(MINE_SEQUENCE);
        }
    }
}

// The city hall's level-up award: a toast, the award dialog and five
// fireworks over the middle of the screen.
void showCityHallAward() {
    ReplyView::show("city-hall award toast", [] { HintView::hint(TypeTexts::word("city.awardComp")); });
    if (CityNetLogic::cityHallAwardDialog)
        ReplyView::show("city-hall award dialog", CityNetLogic::cityHallAwardDialog);
    ReplyView::show("city-hall award fireworks", [] {
        ParticleHint::instance().showRectBoom(rt::Rectangle{50, 200, 450, 300}, 5);
    });
}

}  // namespace

CityNetLogic& CityNetLogic::getInstance() {
    static CityNetLogic instance;
    return instance;
}

// An empty plot has no building id to send, so the request names the type and the slot index
// instead.
void CityNetLogic::sendBuild(uint32_t action, uint32_t buildType, uint32_t index) {
    CityBuildInfoSendVo vo;
    vo.action = action;
    vo.buildType = buildType;
    vo.index = index;
    SendActionManager::getInstance().sendMsgVo(vo);
}

// Addresses a standing building by its id; the demolitions pass no level and so send 0.
void CityNetLogic::sendForBuilding(uint32_t action, const UInt64& id, uint32_t level) {
    CityBuildInfoSendVo vo;
    vo.action = action;
    vo.id = id;
    vo.level = level;
    SendActionManager::getInstance().sendMsgVo(vo);
}

void CityNetLogic::cityBuildBuilding(uint32_t buildType, uint32_t index) {
    sendBuild(A::BUILD_BUILDING, buildType, index);
}
void CityNetLogic::cityBuildImmediately(uint32_t buildType, uint32_t index) {
    sendBuild(A::BUILD_IMMEDIATELY_BUILDING, buildType, index);
}
void CityNetLogic::cityBuildUpgrade(const UInt64& id, uint32_t level) {
    sendForBuilding(A::BUILD_UPGRADE, id, level);
}
void CityNetLogic::cityUpgradeImmediately(const UInt64& id, uint32_t level) {
    sendForBuilding(A::BUILD_IMMEDIATELY_UPGRADE, id, level);
}
void CityNetLogic::cityBuildDestroy(const UInt64& id) {
    sendForBuilding(A::BUILD_DESTROY, id);
}
void CityNetLogic::cityBuildDestroyImmediately(const UInt64& id) {
    sendForBuilding(A::BUILD_IMMEDIATELY_DESTROY, id);
}

std::vector<BuildDataVo> CityNetLogic::readBuildings(rt::ByteArray& bytes) {
    WireReader in(bytes);
    return FieldsRead::record<CityBuildInfoReceiveVo>(in).buildings;
}

void CityNetLogic::setBuildInfo(uint16_t result, rt::ByteArray& bytes) {
    // The end marker is handled before any decoding, so its bytes are not read.
    if (result == RESULT_END) {
        dispatch(EventType::CITY_INIT_COMPLETE);
        return;
    }
    if (result != RESULT_PAGE) return;

    const std::vector<BuildDataVo> page = readBuildings(bytes);
    // Created only after the page is decoded, so a page that cannot be read leaves no empty city
    // behind.
    if (!CityData::cityDataFull) CityData::cityDataFull = std::make_shared<CityDataFull>();
    auto& city = *CityData::cityDataFull;
    for (const auto& record : page) {
        BuildDataVo* slot = city.getBuildByIndex(record.index);
        if (!slot) {
            // A slot not held yet is stored as received and gets no update event of its own.
            city.buildData.push_back(record);
            continue;
        }
        // Must come before the status is overwritten: a slot going from 2 to 0 keeps 2 in
        // `oldStatus`, and another 0 after that leaves the 2 alone.
        if (slot->status != 0) slot->oldStatus = slot->status;
        slot->id = record.id;
        slot->type = record.type;
        slot->level = record.level;
        slot->status = record.status;
        // The slot's index, not a reference into the list, which a listener may change.
        dispatch(EventType::CITY_BUILD_UPDATE_INFO, record.index);
    }
}

void CityNetLogic::buildDestroy(rt::ByteArray& bytes) {
    const UInt64 id = WireReader(bytes).u64Pair();
    BuildDataVo* build = CityData::cityDataFull ? CityData::cityDataFull->getBuildById(id) : nullptr;
    if (!build) return;
    // The record is reset in place and not erased, so the slot stays in the list for the next
    // building.
    build->setDefaultValue();
    dispatch(EventType::CITY_BUILD_UPDATE_INFO, build->index);
}

void CityNetLogic::buildUpdateInfo(rt::ByteArray& bytes) {
    const std::vector<BuildDataVo> page = readBuildings(bytes);
    for (const auto& record : page) {
        // Per record: only a building that rose above its own stored level has levelled up.
        bool levelledUp = false;
        if (BuildDataVo* slot = CityLogic::getBuildForIndex(record.index)) {
            // Compared before the level is overwritten, since afterwards the two would be equal
            // and no award would show. Stored 4 and received 5 is a level-up; 5 and 5 is not.
            levelledUp = record.level > slot->level;
            slot->id = record.id;
            slot->type = record.type;
            slot->level = record.level;
            slot->status = record.status;
            // Takes the incoming status, where setBuildInfo saves the outgoing one: a record with
            // 1 sets `oldStatus` to 1 and a following 0 leaves it there.
            if (record.status > 0) slot->oldStatus = record.status;
            dispatch(EventType::CITY_BUILD_UPDATE_INFO, record.index);
            // From here on the received record is used and not `slot`, which a listener of the
            // event may have made stale.
            if (const char* step = tutorialStep(record)) NoobManager::getInstance().finishStep(step);
            startTutorialSequence(record);
            SoundManager::getInstance().playSound(record.status == 0 ? "2002" : "2001");
        }
        // Stands outside the slot look-up: for a slot the city does not hold `levelledUp` is still
        // false, which rules out the award, yet an idle training camp still updates the generals
        // views.
        if (record.type == BuildType::FORTRESS && record.status == 0 && record.level >= AWARD_LEVEL &&
            levelledUp)
            showCityHallAward();
        else if (record.type == BuildType::TRIED_CAMP && record.status == 0 && !levelledUp)
            InterFaceManager::getInstance().update(&IGeneralsList::updateGeneralsList);
    }
}

}  // namespace game
