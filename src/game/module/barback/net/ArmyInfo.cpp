/*
 * Writes troop orders and reads troop counts for one message number. Outgoing, the head and count
 * are followed by the entry list; incoming, the decoded entries go one by one to the troop store.
 */
#include "game/module/barback/net/ArmyInfo.h"

#include <memory>

#include "game/data/datas/ArmyInfoData.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/net/vo/SendList.h"

namespace game {

namespace {

// Used for both the values and the layout, so the field names and their order can't drift apart.
void declareEntry(SendFields& out, const ArmyInfoVo& entry) {
    out.n("idArmy", entry.idArmy).n("nNum", entry.nNum);
}

}  // namespace

ArmyInfoSendVo::ArmyInfoSendVo() : ActionSendVo(Protocol::ARMY_INFO) {}

void ArmyInfoSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    // Taken from the list itself, so the count always matches the entries sent.
    out.n(COUNT_FIELD, static_cast<int64_t>(stArmyInfo.size()));
}

rt::Value ArmyInfoSendVo::code(const std::any& data) {
    rt::Value obj = ActionSendVo::code(data);
    obj.set(LIST_FIELD, listValue<ArmyInfoVo>(stArmyInfo, declareEntry));
    return obj;
}

WireLayout ArmyInfoSendVo::entryLayout() {
    return game::entryLayout<ArmyInfoVo>(declareEntry);
}

ArmyInfoReceiveVo ArmyInfoReceive::decodeArmy(uint16_t action, uint16_t result, WireReader& in) {
    auto vo = FieldsRead::record<ArmyInfoReceiveVo>(in);
    vo.sAction = action;
    vo.sResult = result;
    vo.nCount = static_cast<uint32_t>(vo.stArmyInfo.size());
    return vo;
}

void ArmyInfoReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    if (result != 0) {
        showResultError(Protocol::ARMY_INFO, result, true);
        return;
    }
    const ArmyInfoReceiveVo vo = decodeArmy(action, result, in);
    // Each entry gets its own shared copy, because `vo` ends with this call.
    for (const ArmyInfoVo& entry : vo.stArmyInfo)
        ArmyInfoData::getInstance().updateArmy(std::make_shared<ArmyInfoVo>(entry));
}

}  // namespace game
