/*
 * Sends and receives numbered records of integers kept for the player. A received record is stored
 * in the player's userTmpData under its id, and listeners are told once the end flag is 1. The
 * tutorial's record also restores the NoobData flags, shows the tutorial step and then considers
 * the hot offer. The player record must exist before a reply arrives, or the reply is dropped.
 */
#include "game/net/playerstate/UserTmpData.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/display/JAlert.h"
#include "game/data/CityData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IUserTmpData.h"
#include "game/module/dayLogin/data/DayLoginData.h"
#include "game/module/dayLogin/logic/DayLoginLogic.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/logic/NoobNetLogic.h"
#include "game/module/noob/view/NoobView.h"
#include "game/module/pay/view/HotBuyAlertRender.h"
#include "game/net/core/WireReader.h"
#include "game/net/manager/ReplyView.h"
#include "game/pusher/PusherConfig.h"
#include "runtime/app/Log.h"

namespace game {

void UserTmpDataSend::processor(const rt::Value& obj) {
    const rt::Value& values = obj["arrData"];
    const auto count = static_cast<uint32_t>(obj["nDataNum"].asInt());
    // Checked before anything is written, so a refused request leaves no half-built message. A
    // negative nDataNum is refused too, since -1 becomes 4294967295; a count below the array's
    // size sends just the first values.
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
        // A bool goes out as 1 or 0, and a negative number as its 32-bit pattern, -1 as
        // 4294967295.
        sendBytes.writeUnsignedInt(v.isBool() ? (v.asBool() ? 1u : 0u) : static_cast<uint32_t>(v.asInt()));
    }
    sendByteArray();
}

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
    // With id 0 in the header the first value is the id: the values 7, 1, 0 are stored as record 7
    // holding 1, 0.
    if (id == 0) {
        if (vo.arrData.empty()) {
            rt::traceError("user data 5007 with record id 0 and no values: nothing to store it under");
            return;
        }
        id = static_cast<uint32_t>(vo.arrData.front());
        vo.arrData.erase(vo.arrData.begin());
    }
    if (!CityData::player) {
        rt::traceError("user data 5007 before the player record: dropped");
        return;
    }
    // The new values replace the whole earlier record; nothing is merged.
    CityData::player->userTmpData[id] = vo.arrData;
    if (vo.nEndFlag == 1) InterFaceManager::getInstance().update(&IUserTmpData::updateUserTmpData);
    // Only a record named in the header is the tutorial's, not one named by its first value.
    if (vo.nTmpDataID == static_cast<int32_t>(NoobNetLogic::NOOB_TMP_DATA_ID)) resumeTutorial(vo.arrData);
}

void UserTmpDataReceive::resumeTutorial(const std::vector<int32_t>& values) {
    // Values past the end of a short record read as 0, which leaves their flags false.
    auto value = [&](size_t i) { return i < values.size() ? values[i] : 0; };
    NoobView::showMask(false);
    using D = NoobData;
    D::index = D::operation(static_cast<uint32_t>(std::max(0, value(0))));
    // The order here is the record's layout: value 1 sets aramyCmpl, value 6 motCmpl. Only an
    // exact 1 counts as done.
    bool* flags[] = {&D::aramyCmpl, &D::techCmpl, &D::outCmpl, &D::actiCmpl, &D::resCmpl, &D::motCmpl};
    for (size_t i = 0; i < std::size(flags); ++i) *flags[i] = value(i + 1) == 1;
    // Value 7 packs three flags: 5 sets fogCmpl and rclCmpl and leaves okuCmpl false.
    const int32_t bits = value(7);
    D::fogCmpl = (bits & 1) != 0;
    D::okuCmpl = (bits & 2) != 0;
    D::rclCmpl = (bits & 4) != 0;
    NoobManager::getInstance().showStep();
    considerHotOffer();
}

void UserTmpDataReceive::considerHotOffer() {
    if (DayLoginLogic::isChargeShowed) return;
    // Set before the conditions below are tested, so a call that fails them also uses up the one
    // chance.
    DayLoginLogic::isChargeShowed = true;
    const auto& day7 = DayLoginData::getInstance().dayData7;
    if (NoobData::index < NoobData::OVER || !day7 || day7->state == DayLoginData::RECEIVE_STATE ||
        !PusherConfig::CLIENT_CHARGE)
        return;
    ReplyView::show("hot offer", [] { engine::JAlert::showRender<HotBuyAlertRender>(); });
}

}  // namespace game
