/*
 * Turns each bookmark operation into one request record and sends it. The public methods fill a
 * fresh record with an action and at most one entry, then all pass through `send`, which completes
 * the record. No state is kept between calls.
 */
#include "game/module/map/country/logic/PosCollectNetLogic.h"

#include "game/module/map/country/net/PosCollectInfo.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

using A = PosCollectActionType;

namespace {

void send(PosCollectSendVo& vo) {
    // Taken from the list itself so that the two cannot disagree: 1 for an add, a removal or an
    // update, 0 for the list query.
    vo.sCount = static_cast<uint32_t>(vo.stPos.size());
    SendActionManager::getInstance().sendMsgVo(vo);
}

uint32_t cell(double value) {
    // A negative double has no defined conversion to an unsigned type, so it becomes 0, as does
    // NaN, which fails the comparison. Fractions are cut: 12.9 gives 12.
    return value > 0 ? static_cast<uint32_t>(value) : 0;
}

}  // namespace

void PosCollectNetLogic::addPos(const rt::Point& pos, const std::string& label, uint32_t kind,
                                uint32_t serverGroup) {
    PosCollectSendVo vo;
    vo.sAction = A::MSG_POS_COLLECT_ACTION_ADD_POS;
    // An add carries the kind in the record's `nParam`, while `updatePos` carries it in the
    // entry's `nType`.
    vo.nParam = kind;
    PosCollectInfoVo entry;
    entry.sPosX = cell(pos.x);
    entry.sPosY = cell(pos.y);
    entry.nServerGroup = serverGroup;
    entry.szText = label;
    vo.stPos.push_back(entry);
    send(vo);
}

void PosCollectNetLogic::removePos(const UInt64& key) {
    PosCollectSendVo vo;
    vo.sAction = A::MSG_POS_COLLECT_ACTION_DEL_POS;
    PosCollectInfoVo entry;
    entry.i64Key = key;
    vo.stPos.push_back(entry);
    send(vo);
}

void PosCollectNetLogic::queryPos() {
    PosCollectSendVo vo;
    vo.sAction = A::MSG_POS_COLLECT_ACTION_QUERY_LIST;
    send(vo);
}

void PosCollectNetLogic::updatePos(const UInt64& key, uint32_t kind, const std::string& label) {
    PosCollectSendVo vo;
    vo.sAction = A::MSG_POS_COLLECT_ACTION_UPDATE;
    PosCollectInfoVo entry;
    entry.i64Key = key;
    entry.nType = kind;
    entry.szText = label;
    vo.stPos.push_back(entry);
    send(vo);
}

}  // namespace game
