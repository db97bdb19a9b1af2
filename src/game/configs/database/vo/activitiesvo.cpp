/*
 * Binds the columns of a timed activity to its fields.
 */
#include "game/configs/database/vo/activitiesvo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& activitiesvo::fieldTable() const {
    // The numbers of this row are signed, unlike those of most neighbouring rows, so a negative
    // time or parameter can be held as it is.
    return rowFields<
        CFG_FIELD(activitiesvo, id), CFG_FIELD(activitiesvo, type), CFG_FIELD(activitiesvo, time_type),
        CFG_FIELD(activitiesvo, begin_time), CFG_FIELD(activitiesvo, end_time),
        CFG_FIELD(activitiesvo, param1), CFG_FIELD(activitiesvo, param2), CFG_FIELD(activitiesvo, comment),
        CFG_FIELD(activitiesvo, des1), CFG_FIELD(activitiesvo, des2), CFG_FIELD(activitiesvo, des3),
        CFG_FIELD(activitiesvo, icon), CFG_FIELD(activitiesvo, catalog)>();
}

}  // namespace game
