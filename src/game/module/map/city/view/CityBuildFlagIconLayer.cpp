/*
 * Puts small pictures over city buildings to show states such as wounded troops, idle queues or
 * prisoners. One method per kind of flag asks the game data whether its condition holds, removes
 * or keeps what stands, and draws through drawOverAll or drawOverFirst. evaluateAll runs them all
 * at start and on CITY_UPDATE_FLAG, while some kinds also have an event of their own. The members
 * hold the images that stand, so a flag must be removed through them before another is drawn.
 */
#include "game/module/map/city/view/CityBuildFlagIconLayer.h"

#include <string>

#include "game/common/HospitalLogic.h"
#include "game/common/PrisonLogic.h"
#include "game/data/TimeQueueType.h"
#include "game/data/datas/TavernData.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/data/datas/TreasuryData.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/EventType.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/map/city/view/CityPlots.h"
#include "game/module/map/city/view/CitySceneAssets.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

constexpr const char* IDLE_FLAG = "TreasuryIcon0";

// Places the picture at the building's anchor plus the type's own offset: an anchor x of 400 with
// flagX 20 gives 420. Returns null when the texture or the type's static row is missing, and
// callers then show nothing.
std::shared_ptr<rt::Image> flagAt(const BuildDataVo& record, const std::string& picture) {
    rt::TexturePtr texture = CitySceneAssets::texture(picture);
    auto common = CityLogic::getBuildStaticData(record.type);
    if (!texture || !common) return nullptr;
    auto flag = std::make_shared<rt::Image>(texture);
    flag->setX(double(record.x) + common->flagX);
    flag->setY(double(record.y) + common->flagY);
    flag->setTouchable(false);
    return flag;
}

bool queueRuns(uint32_t type) {
    return TimeQueueData::getInstance().getQueueByType(type) != nullptr;
}

}  // namespace

void CityBuildFlagIconLayer::initialize() {
    setTouchable(false);
    // Academy, forge and barracks have no event of their own here, so a change in their queues
    // shows only when this one comes.
    listen(EventType::CITY_UPDATE_FLAG, [this](rt::Event&) { evaluateAll(); });
    listen(EventType::CURE_ARMY_COMPLETE, [this](rt::Event&) { hospital(); });
    listen(EventType::CURE_WALL_COMPLETE, [this](rt::Event&) { wall(); });
    listen(EventType::OWNER_POSE_PRISON, [this](rt::Event&) { prison(); });
    listen(EventType::TREASURY_STATE, [this](rt::Event&) { treasury(); });
    listen(EventType::CITY_GYMNOS, [this](rt::Event&) { gymnos(); });
    evaluateAll();
}

void CityBuildFlagIconLayer::evaluateAll() {
    wall();
    hospital();
    academy();
    prison();
    treasury();
    gymnos();
    forge();
    barracks();
}

void CityBuildFlagIconLayer::hospital() {
    remove(_hospital);
    if (HospitalLogic::getInstance().hasCureGeneralArmy())
        drawOverAll(_hospital, BuildType::HOSPITAL, "HospitalIcon");
}

void CityBuildFlagIconLayer::wall() {
    if (!HospitalLogic::getInstance().hasCureSpecialWall()) {
        remove(_wall);
        return;
    }
    // Standing flags are kept rather than redrawn, unlike the hospital's, which are rebuilt on
    // each call.
    if (_wall.empty()) drawOverAll(_wall, BuildType::WALL, "WallIcon");
}

void CityBuildFlagIconLayer::academy() {
    remove(_academy);
    if (!queueRuns(TimeQueueType::TECH)) drawOverFirst(_academy, BuildType::STUDY_SCHOOL, IDLE_FLAG);
}

void CityBuildFlagIconLayer::prison() {
    remove(_prison);
    if (PrisonLogic::getInstance().checkPrison()) drawOverFirst(_prison, BuildType::PRISON, "HeroIcon");
}

void CityBuildFlagIconLayer::treasury() {
    // A locked treasury has no flag, even one drawn for the account before a logout.
    remove(_treasury);
    if (CityLogic::buildIsLock(BuildType::TREASURY)) return;
    // The state number picks the picture: state 2 shows TreasuryIcon2, and state 0 the same
    // picture as IDLE_FLAG.
    drawOverFirst(_treasury, BuildType::TREASURY,
                  "TreasuryIcon" + std::to_string(TreasuryData::getInstance().state()));
}

void CityBuildFlagIconLayer::gymnos() {
    if (TavernData::getInstance().flag == 0) {
        remove(_gymnos);
        return;
    }
    if (!_gymnos) drawOverFirst(_gymnos, BuildType::TRIED_CAMP, "GymnosIcon");
}

void CityBuildFlagIconLayer::forge() {
    remove(_forge);
    if (!queueRuns(TimeQueueType::EQUIP)) drawOverFirst(_forge, BuildType::FORGE, IDLE_FLAG);
}

void CityBuildFlagIconLayer::barracks() {
    remove(_barracks);
    // A single ARMY queue clears the flag from all barracks, since the queue is looked up by type
    // and not by building.
    if (!queueRuns(TimeQueueType::ARMY)) drawOverAll(_barracks, BuildType::BARRACKS, IDLE_FLAG);
}

// Appends to the list, so callers pass it empty; otherwise a building would carry two flags.
void CityBuildFlagIconLayer::drawOverAll(Flags& flags, uint32_t type, const std::string& picture) {
    std::vector<BuildDataVo>* list = CitySceneAssets::records();
    if (!list) return;
    for (const BuildDataVo& record : *list) {
        if (CitySceneAssets::commonType(record) != type || !CityPlots::drawn(record)) continue;
        if (auto flag = flagAt(record, picture)) {
            addChild(flag);
            flags.push_back(flag);
        }
    }
}

void CityBuildFlagIconLayer::drawOverFirst(std::shared_ptr<rt::Image>& flag, uint32_t type,
                                           const std::string& picture) {
    std::vector<BuildDataVo>* list = CitySceneAssets::records();
    if (!list) return;
    for (const BuildDataVo& record : *list) {
        if (CitySceneAssets::commonType(record) != type || !CityPlots::drawn(record)) continue;
        if ((flag = flagAt(record, picture))) {
            // Named by building type and picture for the desktop's control input.
            flag->setName("cityFlag" + std::to_string(type) + ":" + picture);
            addChild(flag);
        }
        // Ends at the first drawn building of the type even if its flag could not be made, so
        // later ones are not tried.
        return;
    }
}

void CityBuildFlagIconLayer::remove(Flags& flags) {
    for (auto& flag : flags) flag->removeFromParent(true);
    flags.clear();
}

void CityBuildFlagIconLayer::remove(std::shared_ptr<rt::Image>& flag) {
    if (flag) flag->removeFromParent(true);
    flag.reset();
}

void CityBuildFlagIconLayer::dispose() {
    remove(_hospital);
    remove(_wall);
    remove(_barracks);
    // Pointers to the members let remove reset the members themselves; a list of shared_ptr values
    // would hold copies.
    for (auto* flag : {&_academy, &_forge, &_prison, &_treasury, &_gymnos}) remove(*flag);
    CityLayerBase::dispose();
}

}  // namespace game
