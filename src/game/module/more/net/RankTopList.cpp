/*
 * Sends the ranking request and takes in its reply one frame at a time. The send record adds the
 * place, count and 64-bit value to the fields its base writes. The reader decodes a frame, puts
 * its lines into the shared RankTopListData and then, if the result ends a ranking, tells the
 * views that match the action. Views are told after storing, so they can read the new lines from
 * the store.
 */
#include "game/module/more/net/RankTopList.h"

#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/more/data/RankTopListData.h"
#include "game/module/more/interfaces/IRankDeatil.h"
#include "game/module/more/interfaces/IRankTopList.h"
#include "game/module/more/interfaces/IRankTopListAlliance.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

namespace {

using A = RankTopListActionType;

}  // namespace

RankTopListSendVo::RankTopListSendVo() : ActionSendVo(Protocol::RANK_TOPLIST_INFO) {}

void RankTopListSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    out.s("sRank", sRank).s("sCount", sCount).i64("i64Data", i64Data);
}

void RankTopListReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    // The result is read before the body: a refusal may carry nothing more.
    const bool success = result == 0 || result == 2 || result == 3;
    if (!success) {
        showResultError(Protocol::RANK_TOPLIST_INFO, result, true);
        if (!in.hasMore()) return;
    }
    RankTopListReceiveVo vo = FieldsRead::record<RankTopListReceiveVo>(in);
    vo.sAction = action;
    vo.sResult = result;
    // This one flag sends all lines of the frame either to updatePage or to update.
    const bool overview = action == A::MSG_TOPLIST_ACTION_USER_ALL_TOPLIST ||
                          action == A::MSG_TOPLIST_ACTION_ALLIANCE_ALL_TOPLIST;
    RankTopListData& store = RankTopListData::getInstance();
    for (const auto& line : vo.stInfo) overview ? store.updatePage(line) : store.update(line);
    // Frames with results 2, 2 and 3 are all stored, but the views are told once, at the 3. A
    // refused frame that carried lines also stops here, after they were stored.
    if (result != 0 && result != 3) return;
    auto& observers = InterFaceManager::getInstance();
    if (action == A::MSG_TOPLIST_ACTION_USER_ALL_TOPLIST)
        observers.update(&IRankTopList::updateUser, vo);
    else if (action == A::MSG_TOPLIST_ACTION_ALLIANCE_ALL_TOPLIST)
        observers.update(&IRankTopListAlliance::updateAllianceRank, vo);
    else
        observers.update(&IRankDeatil::updateRankDeatil, vo.sRank);
}

}  // namespace game
