/*
 * Ties the activity protocol ids to the classes that write and read them; ACTIVITY_INFO gets a
 * reader alone, since its detail is asked for through ACTIVITY_TIME with the scheme query.
 */
#include "game/module/activitys/net/ActivitysMessages.h"

#include "game/module/activitys/net/ActivityInfo.h"
#include "game/module/activitys/net/ActivityRank.h"
#include "game/module/activitys/net/ActivityTime.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

void registerActivitysMessages(MessageRegistry& registry) {
    registry.writer<ActivityTimeSend>(Protocol::ACTIVITY_TIME);
    registry.writer<ActivityRankSend>(Protocol::ACTIVITY_RANK);
    registry.reader<ActivityTimeReceive>(Protocol::ACTIVITY_TIME);
    registry.reader<ActivityInfoReceive>(Protocol::ACTIVITY_INFO);
    registry.reader<ActivityRankReceive>(Protocol::ACTIVITY_RANK);
}

}  // namespace game
