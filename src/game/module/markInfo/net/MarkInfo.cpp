/*
 * Decodes the whole frame into a local list, then files the marks in the MarkInfoLogic store and
 * notifies the IOpenService views last, so they find every mark in place.
 */
#include "game/module/markInfo/net/MarkInfo.h"

#include <vector>

#include "game/data/datas/MarkInfoLogic.h"
#include "game/data/vo/MarkInfoItemVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/markInfo/interfaces/IOpenService.h"
#include "game/net/core/WireReader.h"

namespace game {

void MarkInfoReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    MarkInfoReceiveVo vo;
    vo.idUser = in.i32();
    vo.num = in.i32();
    // A negative count must not reach the cast: -1 would become 4294967295.
    const uint32_t count = vo.num > 0 ? static_cast<uint32_t>(vo.num) : 0;
    // Checks the count before the vector is sized by it; 3 marks stand for 60 bytes.
    in.requireRecords(count, MARK_SIZE);
    std::vector<MarkInfoItemVo> marks(count);
    for (MarkInfoItemVo& mark : marks) {
        mark.unMaskType = in.u32();
        mark.idMask = static_cast<uint32_t>(in.i32());
        mark.unEndTime = static_cast<uint32_t>(in.i32());
        mark.i64MaskData = in.u64Pair();
    }
    MarkInfoLogic& store = MarkInfoLogic::getStance();
    // An empty frame is counted too, and the views are still told.
    store.setUpdataNum();
    for (const MarkInfoItemVo& mark : marks) store.AddListMarkItem(mark);
    InterFaceManager::getInstance().update(&IOpenService::updateOpenService);
}

}  // namespace game
