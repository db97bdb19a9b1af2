/*
 * Decodes the whole frame, settles which id it belongs to, then stores the values in the shared
 * player record before notifying listeners.
 */
#include "game/net/manager/receive/UserTmpDataReceive.h"

#include "game/data/CityData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IUserTmpData.h"
#include "game/net/core/WireReader.h"
#include "game/net/vo/receive/UserTmpDataReceiveVo.h"
#include "runtime/app/Log.h"

namespace game {

void UserTmpDataReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    UserTmpDataReceiveVo vo;
    vo.sAction = in.i16();
    vo.sResult = in.i16();
    vo.nTmpDataID = in.i32();
    vo.nEndFlag = in.i32();
    const uint32_t count = in.countI32(4);
    vo.nDataNum = static_cast<int32_t>(count);
    for (uint32_t i = 0; i < count; ++i) vo.arrData.push_back(in.i32());

    uint32_t id = static_cast<uint32_t>(vo.nTmpDataID);
    if (id == 0) {
        if (vo.arrData.empty()) {
            rt::traceError("user data 5007 with record id 0 and no values: nothing to store it under");
            return;
        }
        // With id 0 and values 7, 1, 2, the list 1, 2 is stored under 7; a lone 7 stores an empty
        // list.
        id = static_cast<uint32_t>(vo.arrData.front());
        vo.arrData.erase(vo.arrData.begin());
    }
    if (!CityData::player) {
        rt::traceError("user data 5007 before the player record: dropped");
        return;
    }
    // Assignment replaces a list already held under this id; it does not append to it.
    CityData::player->userTmpData[id] = std::move(vo.arrData);
    // The notice comes after the store, so listeners find the new values; other end flags store
    // silently.
    if (vo.nEndFlag == 1) InterFaceManager::getInstance().update(&IUserTmpData::updateUserTmpData);
}

}  // namespace game
