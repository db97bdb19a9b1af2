/*
 * Writes and reads message 5007, which carries numbered lists of values that the server keeps for
 * the client. Sending checks the announced count before writing anything. Receiving settles the
 * id, stores the list in the player record, notifies the observers on the last frame and finally
 * runs the hooks for that id.
 */
#include "game/core/playerstate/UserTmpData.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/data/CityData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IUserTmpData.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/WireReader.h"
#include "runtime/app/Log.h"

namespace game {

void UserTmpDataSend::processor(const rt::Value& obj) {
    const rt::Value& values = obj["arrData"];
    // The cast makes a negative count very large, so -1 fails the check below as well. A count
    // smaller than the list is allowed and sends only the first values.
    const auto count = static_cast<uint32_t>(obj["nDataNum"].asInt());
    if (count > values.size())
        throw std::invalid_argument("UserTmpDataSend: nDataNum " + std::to_string(count) + " but " +
                                    std::to_string(values.size()) + " values");
    SendAction::processor(obj);
    sendBytes.writeShort(static_cast<int32_t>(obj["sAction"].asInt()));
    sendBytes.writeShort(static_cast<int32_t>(obj["sResult"].asInt()));
    sendBytes.writeUnsignedInt(static_cast<uint32_t>(obj["nTmpDataID"].asInt()));
    sendBytes.writeUnsignedInt(static_cast<uint32_t>(obj["nEndFlag"].asInt()));
    sendBytes.writeUnsignedInt(count);
    for (uint32_t i = 0; i < count; ++i) {
        const rt::Value& v = values[i];
        sendBytes.writeUnsignedInt(v.isBool() ? (v.asBool() ? 1u : 0u) : static_cast<uint32_t>(v.asInt()));
    }
    sendByteArray();
}

void UserTmpDataReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    auto vo = FieldsRead::record<UserTmpDataReceiveVo>(in);
    vo.nDataNum = static_cast<int32_t>(vo.arrData.size());

    uint32_t id = static_cast<uint32_t>(vo.nTmpDataID);
    if (id == 0) {
        if (vo.arrData.empty()) {
            rt::traceError("user data 5007 with record id 0 and no values: nothing to store it under");
            return;
        }
        // With header id 0, a list of 7, 1, 2 is stored as 1, 2 under id 7.
        id = static_cast<uint32_t>(vo.arrData.front());
        vo.arrData.erase(vo.arrData.begin());
    }
    if (!CityData::player) {
        rt::traceError("user data 5007 before the player record: dropped");
        return;
    }
    // A refusal's values are not the record the server keeps.
    if (vo.sResult == 0) {
        // Replaces the whole list held under this id; frames are not appended to each other.
        CityData::player->userTmpData[id] = vo.arrData;
        if (vo.nEndFlag == 1) InterFaceManager::getInstance().update(&IUserTmpData::updateUserTmpData);
    }
    // Tests the header's id and not the local one, which may have come from the list.
    if (vo.nTmpDataID > 0) recordHooks.run(static_cast<uint32_t>(vo.nTmpDataID), vo);
}

}  // namespace game
