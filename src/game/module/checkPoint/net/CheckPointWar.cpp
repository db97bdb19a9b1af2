#include "game/module/checkPoint/net/CheckPointWar.h"

#include <memory>

#include "game/customUI/hint/HintView.h"
#include "game/data/CountryData.h"
#include "game/data/datas/checkPoint/CheckPointWarData.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/ICheckPointResultData.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/net/core/WireReader.h"
#include "engine/core/Pools.h"

namespace game {

namespace {

// The tutorial step the first campaign battle finishes.
constexpr uint32_t NOOB_BATTLE_STEP = 511;

uint32_t readSide(WireReader& in, std::array<CheckPointWarArmyVo, 4>& side) {
    uint32_t dead = 0;
    for (CheckPointWarArmyVo& line : side) {
        line.nArmyID = in.u32();
        line.nOldNum = in.u32();
        line.nDeadNum = in.u32();
        dead += line.nDeadNum;
    }
    return dead;
}

const char* toastKey(uint32_t result) {
    switch (result) {
        case CheckPointWarReceiveVo::RESULT_WON:
            return "checkPoint.checkPointSuccess";
        case CheckPointWarReceiveVo::RESULT_LOST:
            return "checkPoint.checkPointFail";
        case CheckPointWarReceiveVo::RESULT_SWEEP:
            return "sweep.sweepComplete";
        default:
            return nullptr;
    }
}

void dispatch(const std::string& type, std::any data = {}) {
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(type, false, std::move(data));
}

}  // namespace

CheckPointWarReceive::CheckPointWarReceive() = default;

CheckPointWarReceiveVo CheckPointWarReceive::decode(uint16_t action, uint16_t result, WireReader& in) {
    CheckPointWarReceiveVo vo;
    vo.sAction = action;
    vo.sResult = result;
    vo.idUser = in.u64Pair();
    vo.idWarrior = in.u64Pair();
    vo.nPassType = in.u32();
    vo.nFightTime = in.u32();
    vo.nPosX = in.u32();
    vo.nPosY = in.u32();
    vo.totalUserHurtArmy = readSide(in, vo.stUserArmy);
    vo.totalBossHurtArmy = readSide(in, vo.stBossArmy);
    vo.nNum = in.countU32(AWARD_SIZE);
    vo.stItemInfo.reserve(vo.nNum);  // bounded by the bytes left
    for (uint32_t i = 0; i < vo.nNum; ++i) {
        CheckPointWarItemVo& line = vo.stItemInfo.emplace_back();
        line.idItemType = in.u32();
        line.nData1 = in.u32();
        line.nData2 = in.u32();
        line.nAmount = in.u32();
    }
    return vo;
}

void CheckPointWarReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    auto vo = std::make_shared<CheckPointWarReceiveVo>(decode(action, result, in));
    CheckPointWarData::getInstance().updateWar(vo);
    if (const char* key = toastKey(vo->sResult)) HintView::hint(TypeTexts::word(key));
    dispatch(EventType::SHOW_CHECKPOINT_RESULT, vo);
    InterFaceManager::getInstance().update(&ICheckPointResultData::updateCheckPointResultData);
    if (NoobData::overIndex != NoobData::FIRST_BATTLE) return;
    NoobData::overIndex = 0;
    NoobData::index = NOOB_BATTLE_STEP;
    NoobManager::getInstance().finishStep(NoobData::stepName(NOOB_BATTLE_STEP));
    if (!CountryData::getInstance().countrying) dispatch(EventType::CHANGE_SCREEN_2_COUNTRY);
}

}  // namespace game
