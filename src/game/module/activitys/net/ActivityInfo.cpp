#include "game/module/activitys/net/ActivityInfo.h"

#include <memory>

#include "game/data/datas/ActivityData.h"
#include "game/data/vo/activity/ActivityInfoReceiveVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/activitys/interfaces/IactivityDefail.h"
#include "game/net/core/WireReader.h"

namespace game {

void ActivityInfoReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    auto vo = std::make_shared<ActivityInfoReceiveVo>();
    vo->i64ReachPower = in.u64Pair();
    vo->nActivityType = static_cast<uint32_t>(in.i32());
    for (uint32_t& type : vo->sTaskType) type = static_cast<uint32_t>(in.i16());
    for (uint32_t& rate : vo->sPowerRate) rate = static_cast<uint32_t>(in.i16());
    for (uint32_t& point : vo->nLevPoint) point = static_cast<uint32_t>(in.i32());
    for (uint32_t& award : vo->nLevAwardID) award = static_cast<uint32_t>(in.i32());
    vo->idPrizeBegin = static_cast<uint32_t>(in.i32());
    vo->nParam1 = static_cast<uint32_t>(in.i32());
    vo->i64Param1 = in.u64Pair();
    vo->i64Param2 = in.u64Pair();
    ActivityData::getInstance().addActivityDefail(vo);
    InterFaceManager::getInstance().update(&IactivityDefail::updateDefail);
}

}  // namespace game
