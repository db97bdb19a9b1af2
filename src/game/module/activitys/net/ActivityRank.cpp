#include "game/module/activitys/net/ActivityRank.h"

#include <memory>
#include <string>
#include <utility>

#include "game/data/datas/ActivityData.h"
#include "game/data/vo/activity/ActivityRankReceiveVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/activitys/interfaces/IactivityRank.h"
#include "game/module/activitys/logic/ActivityNetLogic.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

namespace {

using A = ActivityRankActionType;

void tellViews(uint32_t action) {
    InterFaceManager::getInstance().update(&IactivityRank::updateRank, static_cast<int32_t>(action));
}

}  // namespace

ActivityRankSendVo::ActivityRankSendVo() : ActionSendVo(Protocol::ACTIVITY_RANK) {}

void ActivityRankSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    out.n("nActivityType", nActivityType).n("nBeginTime", nBeginTime).n("nEndTime", nEndTime);
    out.n("nMyPos", nMyPos).i64("i64Param", i64Param).s("nEndFlag", nEndFlag).s("nCount", nCount);
}

void ActivityRankReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    ActivityData& store = ActivityData::getInstance();
    // The walk this period answers is released before the frame is read: a reply cut short ends in a
    // read error, and must not leave the history page waiting for a walk that goes no further.
    const int32_t walk = action == A::QUERY_TOPLIST ? std::exchange(store.HaveRequst, -1) : store.HaveRequst;
    auto vo = std::make_shared<ActivityRankReceiveVo>();
    vo->sAction = action;
    vo->sResult = result;
    FieldsRead fields(in);
    ActivityRankReceiveVo::head(fields, *vo);
    const int16_t count = in.i16();
    vo->nCount = count > 0 ? static_cast<uint32_t>(count) : 0;
    fields.counted("vos", vo->vos, vo->nCount);
    const std::string key = std::to_string(vo->nActivityType) + "_" + std::to_string(vo->nEndTime);
    for (const auto& line : vo->vos) line->key = key;

    switch (action) {
        case A::QUERY_ALLIANCE_MEM_LIST:
            for (const auto& line : vo->vos) store.updateAllianceRank(line);
            if (vo->nEndFlag == 1) tellViews(action);
            return;
        case A::QUERY_ALLIANCE_THREE_LIST:
            store.AllianceTreerankdata = vo;
            break;
        case A::QUERY_TOPLIST:
            store.CurrentHistoryRankdate(vo);
            // A period no walk asked for is kept as the last one and never
            // answered: a server sending them unasked would be fed requests.
            if (walk < 1) break;
            if (vo->nBeginTime == 0 || walk >= WALK_LENGTH) {
                tellViews(A::REFRSH_HISTORY_LIST);
            } else {
                // The period that ended when this one began.
                store.HaveRequst = walk + 1;
                ActivityNetLogic::queryActivityHistoryRank(vo->nActivityType, vo->nBeginTime);
                store.addActivityRankdate(vo);
            }
            break;
        default:
            store.AllianceRankdata = vo;
            break;
    }
    tellViews(action);
}

}  // namespace game
