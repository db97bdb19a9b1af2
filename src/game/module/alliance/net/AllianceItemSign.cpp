/*
 * Sends queries about the honour shop's signed goods and files the answers in the shared shop
 * store. On the way out, one line declaration describes an entry for both the value object and the
 * wire layout. On the way in, the action picks which of the store's lists takes the lines, and the
 * shop views are told after the last frame.
 */
#include "game/module/alliance/net/AllianceItemSign.h"

#include <memory>

#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/alliance/data/AllianceItemInfoData.h"
#include "game/module/alliance/interfaces/IAllianceItemSign.h"
#include "game/module/alliance/net/AllianceListFrames.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/net/vo/SendList.h"

namespace game {

namespace {

using A = AllianceItemSignActionType;

// The signer's name must stay last: it is written without a length, so nothing could tell where a
// field behind it begins. A field added here changes both `code` and `entryLayout`, which keeps
// them in step.
void declareLine(SendFields& out, const AllianceItemSignVo& line) {
    out.n("idItemType", line.idItemType).n("nItemData1", line.nItemData1).n("nItemData2", line.nItemData2);
    out.n("nConfigCount", line.nConfigCount).n("nCount", line.nCount).n("nTime", line.nTime);
    out.tail("szSignerName", line.szSignerName);
}

}  // namespace

AllianceItemSignSendVo::AllianceItemSignSendVo() : ActionSendVo(Protocol::ALLIANCE_ITEM_SIGN) {}

void AllianceItemSignSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    // Taken from the list itself, so the count and the lines written cannot disagree.
    out.n(COUNT_FIELD, static_cast<int64_t>(stInfo.size()));
}

rt::Value AllianceItemSignSendVo::code(const std::any& data) {
    rt::Value obj = ActionSendVo::code(data);
    // The base turns the plain fields into an object; the list is not among them and is added
    // here.
    obj.set(LIST_FIELD, listValue<AllianceItemSignVo>(stInfo, declareLine));
    return obj;
}

WireLayout AllianceItemSignSendVo::entryLayout() {
    return game::entryLayout<AllianceItemSignVo>(declareLine);
}

void AllianceItemSignReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    if (!AllianceListFrames::accepted(result)) {
        showResultError(Protocol::ALLIANCE_ITEM_SIGN, result, false);
        return;
    }
    auto vo = FieldsRead::record<AllianceItemSignReceiveVo>(in);
    // `record` builds a new object from the list alone, so action and result have to be filled in
    // after it.
    vo.sAction = action;
    vo.sResult = result;
    auto& shop = AllianceItemInfoData::getInstance();
    for (const AllianceItemSignVo& line : vo.stInfo) {
        // Each line gets its own shared copy, because `vo` ends with this call while the store may
        // keep the entry.
        auto held = std::make_shared<AllianceItemSignVo>(line);
        switch (action) {
            case A::_QUERY_ITEM_SIGN:
            case A::QUERY_SINGLE_ITEM_SIGN:
                shop.update(held);
                break;
            case A::QUERY_COST_RECORD:
                shop.updateRecord(held);
                break;
            case A::QUERY_BOUGHT_RECORD:
                shop.updateBoughtRecord(held);
                break;
            default:
                break;
        }
    }
    if (AllianceListFrames::complete(result))
        InterFaceManager::getInstance().update(&IAllianceItemSign::update);
}

}  // namespace game
