/*
 * Appends each frame's completed task ids to the shared list and tells the views after the last
 * frame.
 */
#include "game/module/task/net/TaskCom.h"

#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/Itask.h"
#include "game/module/task/data/TaskCompleteData.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/WireReader.h"

namespace game {

void TaskComReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    const auto vo = FieldsRead::record<TaskComReceiveVo>(in);
    // Appended without a search, so the id tests elsewhere must cope with duplicates.
    for (uint32_t id : vo.sConfigID) TaskCompleteData::getInstance().updataCompleteData(id);
    if (vo.sEndFlag == 1) InterFaceManager::getInstance().update(&Itask::update);
}

}  // namespace game
