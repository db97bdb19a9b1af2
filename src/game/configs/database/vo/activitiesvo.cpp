#include "game/configs/database/vo/activitiesvo.h"

namespace game {

const FieldTable& activitiesvo::fieldTable() const {
    static const FieldTable table{
        CFG_FIELD(activitiesvo, id),        CFG_FIELD(activitiesvo, type),
        CFG_FIELD(activitiesvo, time_type), CFG_FIELD(activitiesvo, begin_time),
        CFG_FIELD(activitiesvo, end_time),  CFG_FIELD(activitiesvo, param1),
        CFG_FIELD(activitiesvo, param2),    CFG_FIELD(activitiesvo, comment),
        CFG_FIELD(activitiesvo, des1),      CFG_FIELD(activitiesvo, des2),
        CFG_FIELD(activitiesvo, des3),      CFG_FIELD(activitiesvo, icon),
        CFG_FIELD(activitiesvo, catalog),
    };
    return table;
}

}  // namespace game
