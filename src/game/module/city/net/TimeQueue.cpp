/*
 * Writes requests about a single job and routes the replies to the time-queue logic and the views.
 * `body` handles a refused request first and returns; an accepted one is switched on its action,
 * and the logic takes the frame's bytes and applies them to its queues. The views are told after
 * that, because the final call hands them no jobs, only the news of a change.
 */
#include "game/module/city/net/TimeQueue.h"

#include "engine/core/Pools.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/EventType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/ICureRepair.h"
#include "game/interfaces/ITimeQueue.h"
#include "game/interfaces/IWallCureRepair.h"
#include "game/module/city/logic/TimeQueueNetLogic.h"
#include "game/net/core/LanguageText.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/net/manager/ReplyView.h"
#include "game/sound/SoundManager.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

using A = TimeQueueActionType;

TimeQueueSendVo::TimeQueueSendVo() : SendVo(Protocol::TIME_QUEUE) {}

void TimeQueueSendVo::fields(SendFields& out) const {
    // The order of these calls is the wire order. The 20 bytes up to `nCount` come before the job,
    // and its 1 announces the single record behind it, so leaving out a zero field would shift
    // everything after it.
    out.s("action", action).s("sResult", 0).n("nParam1", 0).n("nParam2", 0).n("nParam3", 0).n("nCount", 1);
    out.i64("queueId", queueId).i64("targetId", UInt64());
    for (const char* zero :
         {"type", "subType", "playerId", "startTime", "endTime", "speedUpTime", "isUseHelp"})
        out.n(zero, 0);
    // These words start at byte 64: 20 for the leading fields, 16 for the two ids and 28 for the
    // seven zero words.
    out.n("speedupType", speedupType).n("itemType", itemType).n("itemValue", itemValue).n("data4", 0);
}

void TimeQueueReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    if (result != 0) {
        // Nothing else on this path releases the lock, so a refused request would otherwise leave
        // it held.
        engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(CdFlag::TIME);
        showResultError(Protocol::TIME_QUEUE, result, true);
        // Panels that ended a job's bar on asking to cancel it draw it again from the queues.
        if (action == A::REQUEST_REMOVE_QUEUE)
            if (auto bus = engine::Pools::eventDispatcher)
                bus->dispatchEventWith(EventType::MAIN_TIME_QUEUE_UPDATE);
        return;
    }
    TimeQueueNetLogic& queues = TimeQueueNetLogic::getInstance();
    auto& observers = InterFaceManager::getInstance();
    switch (action) {
        case A::SYNCHRO_ALL_QUEUE:
            queues.synchroAllQueue(in.bytes());
            break;
        case A::ADD_QUEUE:
            queues.addQueue(in.bytes());
            // 1: a job was added.
            observers.update(&ICureRepair::update, 1);
            observers.update(&IWallCureRepair::updateWall, 1);
            break;
        case A::SPEED_UP_QUEUE:
            ReplyView::show("speed-up toast", [] { HintView::hint(languageText("tempWord277")); });
            // Returns instead of breaking: no queue has changed, so the views of running jobs are
            // not told.
            return;
        case A::UPDATE_QUEUE_TIME:
            queues.updateQueue(in.bytes());
            break;
        case A::REMOVE_QUEUE:
            queues.removeQueue(in.bytes());
            break;
        case A::UPDATE_HELP_STATUS:
            // Decoded and applied first, so a short frame shows nothing.
            queues.updateQueue(in.bytes());
            ReplyView::show("help toast", [] {
                HintView::hint(languageText("tempWord275"), {}, languageText("tempWord276"));
            });
            SoundManager::getInstance().playSound("2008");
            break;
        // Accepted replies to actions 6, 7 and 8 change no queue here but still reach the view
        // update below.
        default:
            break;
    }
    observers.update(&ITimeQueue::updateTimeQueue);
}

}  // namespace game
