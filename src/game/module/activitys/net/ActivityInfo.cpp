/*
 * Reads an activity's detail from the bytes into a fresh record, files it in ActivityData and then
 * signals the detail views.
 */
#include "game/module/activitys/net/ActivityInfo.h"

#include <memory>

#include "game/data/datas/ActivityData.h"
#include "game/data/vo/activity/ActivityInfoReceiveVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/activitys/interfaces/IactivityDefail.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/WireReader.h"

namespace game {

void ActivityInfoReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    auto vo = std::make_shared<ActivityInfoReceiveVo>(FieldsRead::record<ActivityInfoReceiveVo>(in));
    ActivityData::getInstance().addActivityDefail(vo);
    // The signal carries no data, so the store has to be filled before it.
    InterFaceManager::getInstance().update(&IactivityDefail::updateDefail);
}

}  // namespace game
