/*
 * Builds one request for more alliances from the wanted count and the ids the respond store lists,
 * each cast from signed to unsigned for the record.
 */
#include "game/module/alliance/logic/AllianceListNetLogic.h"

#include "game/data/datas/alliancedata/AllianceListRespondInfoData.h"
#include "game/module/alliance/net/AllianceList.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

void AllianceListNetLogic::allianceListReply(uint32_t count) {
    AllianceListSendVo vo;
    vo.nData = count;
    for (int32_t id : AllianceListRespondInfoData::getInstance().getVecList())
        vo.idAlliance.push_back(static_cast<uint32_t>(id));
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
