#include "game/module/alliance/net/AllianceItemSign.h"

#include "game/net/core/Protocol.h"
#include "game/net/vo/SendList.h"

namespace game {

namespace {

void declareLine(SendFields& out, const AllianceItemSignVo& line) {
    out.n("idItemType", line.idItemType).n("nItemData1", line.nItemData1).n("nItemData2", line.nItemData2);
    out.n("nConfigCount", line.nConfigCount).n("nCount", line.nCount).n("nTime", line.nTime);
    out.tail("szSignerName", line.szSignerName);
}

}  // namespace

AllianceItemSignSendVo::AllianceItemSignSendVo() : ActionSendVo(Protocol::ALLIANCE_ITEM_SIGN) {}

void AllianceItemSignSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    out.n(COUNT_FIELD, static_cast<int64_t>(stInfo.size()));
}

rt::Value AllianceItemSignSendVo::code(const std::any& data) {
    rt::Value obj = ActionSendVo::code(data);
    obj.set(LIST_FIELD, listValue<AllianceItemSignVo>(stInfo, declareLine));
    return obj;
}

WireLayout AllianceItemSignSendVo::entryLayout() {
    return game::entryLayout<AllianceItemSignVo>(declareLine);
}

AllianceItemSignReceive::AllianceItemSignReceive() = default;

}  // namespace game
