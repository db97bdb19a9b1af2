#include "game/module/task/net/TaskCom.h"

#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/Itask.h"
#include "game/module/task/data/TaskCompleteData.h"
#include "game/net/core/WireReader.h"

namespace game {

void TaskComReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    TaskComReceiveVo vo;
    vo.sNum = in.u16();
    vo.sEndFlag = in.u16();
    in.requireRecords(vo.sNum, 2);
    std::vector<uint32_t> ids(vo.sNum);
    for (uint32_t& id : ids) id = in.u16();
    for (uint32_t id : ids) TaskCompleteData::getInstance().updataCompleteData(id);
    if (vo.sEndFlag == 1) InterFaceManager::getInstance().update(&Itask::update);
}

}  // namespace game
