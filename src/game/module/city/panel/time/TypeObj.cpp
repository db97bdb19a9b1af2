/*
 * Works out what one row of the queue overview shows and what its button does. Either setTimeVo or
 * setPower has to fill the row first, and isTimeQueue records which of them did. The filled fields
 * are a snapshot of the stores at that moment, whereas locked, shownJob and the power getters read
 * the stores again on each call. A row kept for long can therefore disagree with its own snapshot.
 */
#include "game/module/city/panel/time/TypeObj.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/display/Mediator.h"
#include "game/common/TaskHooks.h"
#include "game/common/ViewManager.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/CityData.h"
#include "game/data/HeartBeat.h"
#include "game/data/VIPLogic.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/BuildDataVo.h"
#include "game/data/vo/TimeQueueVo.h"
#include "game/module/city/logic/BuildingPanels.h"
#include "game/module/city/logic/CityLogic.h"

namespace game {
namespace {

constexpr uint32_t ACADEMY = 3;
constexpr uint32_t BARRACKS = 4;
constexpr uint32_t TROOP_SUBTYPE = 7;
constexpr uint32_t PLAYER_ENERGY = 63;
constexpr uint32_t PLAYER_ENERGY_MAX = 64;

int64_t nowSeconds() {
    return HeartBeat::getInstance().systemDate() / 1000;
}

// The open tasks of a task list (2 daily, 3 alliance, 4 VIP) and when it is refreshed next.
size_t openTasks(uint32_t list) {
    // With no hook set the count is 0, so the list reads as having no open task.
    return TaskHooks::openTasks ? TaskHooks::openTasks(list) : 0;
}
uint32_t refreshTime(uint32_t list) {
    return TaskHooks::refreshTime ? TaskHooks::refreshTime(list) : 0;
}

}  // namespace

uint32_t TypeObj::secondsUntil(uint32_t refreshTime, int64_t now) {
    // Widening to 64 bits lets the difference go negative before it is clamped: refresh 1000 at
    // now 940 gives 60, at now 1060 it gives -120 and so 0.
    return uint32_t(std::max<int64_t>(0, int64_t{refreshTime} - now));
}

void TypeObj::setTimeVo(int32_t kind, int64_t taskKind) {
    // The sign carries the VIP flag: -4 becomes type 4 with vip set.
    vip = kind < 0;
    type = vip ? -kind : kind;
    if (vip) vipOpenLev = VIPLogic::getInstance().getTimeQueueLevel(uint32_t(type));
    if (type == 4) taskKind = TROOP_SUBTYPE;
    isTimeQueue = true;
    // An "any" task kind of -1 is stored as 0 here, but the queue lookup below still receives the
    // -1.
    subType = taskKind < 0 ? 0 : uint32_t(taskKind);
    const auto jobs = TimeQueueData::getInstance().getQueueByTypes(uint32_t(type), taskKind);
    used = uint32_t(jobs.size());
    showType = GREEN;
    // Both slots of a kind count the same jobs, and the first job belongs to the ordinary slot.
    // With one job the ordinary row is GREEN and the VIP row GRAY; with two both are GREEN.
    if (used == 0 || (vip && used == 1)) {
        txt = TypeTexts::word("tempWord354");
        showType = GRAY;
    }
    switch (type) {
        case 1:
            title = TypeTexts::word("tempWord355");
            des = TypeTexts::word("tempWord356");
            noBtn = true;
            break;
        case 2:
            title = TypeTexts::word("tempWord349");
            if (CityLogic::isHaveBuild(ACADEMY)) {
                des = TypeTexts::word("tempWord350");
            } else {
                // A missing building overrides the running or idle state set above, which sorts
                // the row last and takes away its go button.
                des = TypeTexts::word("tempWord361");
                txt = TypeTexts::word("tempWord360");
                showType = RED;
            }
            break;
        case 3: {
            static const char* const titles[] = {"task.daytask", "task.allitask", "task.Viptask"};
            // Clamped so that the title index stays in range: subType 0 reads entry 0 and subType
            // 9 reads entry 2.
            const uint32_t kindIndex = std::clamp<uint32_t>(subType, 1, 3) - 1;
            title = TypeTexts::word(titles[kindIndex]);
            des = TypeTexts::word("tempWord366");
            const bool vipActive = VIPLogic::getInstance().isVipActivity();
            if (subType == 3) {
                // On this row vip means that VIP is inactive, which is exactly when locked()
                // covers it. While VIP is active the row behaves like an ordinary one.
                vip = !vipActive;
                vipOpenLev = 1;
            }
            if (subType != 3 || vipActive) {
                // Task lists are numbered one above the task kind, so subType 1 asks for list 2. A
                // locked VIP row skips this and keeps noTask false.
                noTask = openTasks(kindIndex + 2) == 0;
                noTaskTime = secondsUntil(refreshTime(subType == 1 ? 2 : subType == 2 ? 3 : 4), nowSeconds());
            }
            if (noTask) txt = TypeTexts::word("tempWord407");
            break;
        }
        case 4:
            title = TypeTexts::word("tempWord357");
            if (CityLogic::isHaveBuild(BARRACKS)) {
                des = TypeTexts::word("tempWord358");
            } else {
                des = TypeTexts::word("tempWord359");
                txt = TypeTexts::word("tempWord360");
                showType = RED;
            }
            break;
        case 5:
            title = TypeTexts::word("tempWord370");
            des = TypeTexts::word("tempWord371");
            noBtn = true;
            used = uint32_t(MarchOwnerData::getInstance().getArmyMarchList().size());
            total = CityLogic::getMaxWalkCount();
            break;
        default:
            break;
    }
}

bool TypeObj::locked() const {
    if (!vip) return false;
    const VIPLogic& logic = VIPLogic::getInstance();
    return !logic.isVipActivity() || logic.vipLevel() < vipOpenLev;
}

std::shared_ptr<TimeQueueVo> TypeObj::shownJob() const {
    // A VIP row with a single job shows none, since the ordinary row already shows it.
    if (!isTimeQueue || noTask || used == 0 || (vip && used == 1) || type == 5) return nullptr;
    const auto jobs =
        TimeQueueData::getInstance().getQueueByTypes(uint32_t(type), type == 4 ? int64_t{TROOP_SUBTYPE} : -1);
    // The count tested above is from when the row was filled, so the jobs may have ended since.
    if (jobs.empty()) return nullptr;
    // With two jobs the ordinary row takes the first and the VIP row the second.
    return vip && jobs.size() == 2 ? jobs[1] : jobs.front();
}

void TypeObj::setPower(int32_t index) {
    // HERO_POWER and ENERGY share the values 1 and 2 with queue kinds, so this flag is what tells
    // the two sorts of row apart.
    isTimeQueue = false;
    type = index;
    title =
        TypeTexts::word(index == HERO_POWER ? "heroAndSkill.hero.heroManual" : "heroAndSkill.energy.name");
    des.clear();
    txt = TypeTexts::word("tempWord348");
    noBtn = true;
    // Depends on type, which must already be set.
    showType = powerShowType();
}

uint32_t TypeObj::powerNow() const {
    const auto& player = CityData::player;
    if (!player) return 0;
    return type == HERO_POWER ? player->hero.curPower : player->userAtts.get(PLAYER_ENERGY);
}

uint32_t TypeObj::powerMax() const {
    const auto& player = CityData::player;
    if (!player) return 0;
    return type == HERO_POWER ? player->hero.totalPower : player->userAtts.get(PLAYER_ENERGY_MAX);
}

std::string TypeObj::powerTime() const {
    const auto& player = CityData::player;
    if (!player) return {};
    return type == HERO_POWER ? player->hero.heroPowerTime : player->hero.heroEnergyTime;
}

int32_t TypeObj::powerShowType() const {
    const uint32_t now = powerNow();
    // With a maximum of 100, 0 is GRAY, 30 is RED, and 100 or more is GREEN. Without a player the
    // amount is 0, hence GRAY.
    return now == 0 ? GRAY : now < powerMax() ? RED : GREEN;
}

bool TypeObj::hasGoTo() const {
    return isTimeQueue && !noBtn && showType != RED && type >= 2 && type <= 4;
}

void TypeObj::callBack() const {
    std::shared_ptr<engine::Mediator> panel;
    if (type == 3) {
        // Without an alliance the player gets a hint, and the open panels stay as they are.
        if (subType == 2 && (!CityData::player || CityData::player->allianceId == 0)) {
            HintView::hint(TypeTexts::word("marketPlace.joinAlliance"));
            return;
        }
        if (TaskHooks::panel) panel = TaskHooks::panel(subType);  // at the tab of the row's task list
    } else {
        const uint32_t building = type == 2 ? ACADEMY : type == 4 ? BARRACKS : 0;
        BuildDataVo* record = building ? CityLogic::getBuildData(building) : nullptr;
        auto name = record ? BuildType::getClass(record->type) : std::nullopt;
        if (name) panel = BuildingPanels::make(*name, record->type, record);
    }
    // The panel is made before anything closes, so a row that yields none leaves the screen
    // untouched.
    if (!panel) return;
    auto bus = engine::Pools::eventDispatcher;
    if (!bus) return;
    // Closing has to come first, or the new panel would be removed along with the old ones.
    bus->dispatchEventWith(ViewManager::REMOVE_ALL_PANEL);
    bus->dispatchEventWith(ViewManager::ADD_PANEL, false, panel);
}

std::string TypeObj::iconUrl() const {
    if (!isTimeQueue) return type == HERO_POWER ? "hero/heroPower.img" : "hero/heroEnergy.img";
    const int n = type == 1 ? 11 : type == 2 ? 21 : type == 3 ? 1 : type == 4 ? 7 : 23;
    return "timeline/" + std::to_string(n) + ".img";
}

}  // namespace game
