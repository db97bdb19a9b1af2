/*
 * Supplies the field table of an open service activity row.
 */
#include "game/configs/database/vo/OpenServiceActivityCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

// `params` is a single unsigned number despite its plural name, and so are the three columns
// `conditiontype`, `conditionid` and `conditiondata`; only `name`, `conditionName` and `des` hold
// text.
const FieldTable& OpenServiceActivityCfgVo::fieldTable() const {
    return rowFields<
        CFG_FIELD(OpenServiceActivityCfgVo, id), CFG_FIELD(OpenServiceActivityCfgVo, actionid),
        CFG_FIELD(OpenServiceActivityCfgVo, params), CFG_FIELD(OpenServiceActivityCfgVo, typeId),
        CFG_FIELD(OpenServiceActivityCfgVo, name), CFG_FIELD(OpenServiceActivityCfgVo, conditionName),
        CFG_FIELD(OpenServiceActivityCfgVo, des), CFG_FIELD(OpenServiceActivityCfgVo, conditiontype),
        CFG_FIELD(OpenServiceActivityCfgVo, conditionid), CFG_FIELD(OpenServiceActivityCfgVo, conditiondata),
        CFG_FIELD(OpenServiceActivityCfgVo, endVisible), CFG_FIELD(OpenServiceActivityCfgVo, maskstateid)>();
}

}  // namespace game
