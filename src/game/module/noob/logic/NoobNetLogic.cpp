#include "game/module/noob/logic/NoobNetLogic.h"

#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/view/NoobView.h"
#include "game/net/manager/SendActionManager.h"
#include "game/net/playerstate/UserTmpData.h"

namespace game {

void NoobNetLogic::askNoobStep() {
    UserTmpDataSendVo vo;
    vo.sAction = UserTmpDataActionType::MSG_TMP_DATA_ACT_ReqGetTmpData;
    vo.nTmpDataID = NOOB_TMP_DATA_ID;
    SendActionManager::getInstance().sendMsgVo(vo);
}

void NoobNetLogic::setNoobStep(uint32_t step) {
    using D = NoobData;
    UserTmpDataSendVo vo;
    vo.sAction = UserTmpDataActionType::MSG_TMP_DATA_ACT_ReqSetTmpData;
    vo.nTmpDataID = NOOB_TMP_DATA_ID;
    vo.nDataNum = NOOB_VALUE_COUNT;
    const uint32_t bits = (D::fogCmpl ? 1u : 0u) | (D::okuCmpl ? 2u : 0u) | (D::rclCmpl ? 4u : 0u);
    vo.arrData = {step == 0 ? 0 : step - 1,
                  D::aramyCmpl,
                  D::techCmpl,
                  D::outCmpl,
                  D::actiCmpl,
                  D::resCmpl,
                  D::motCmpl,
                  bits};
    SendActionManager::getInstance().sendMsgVo(vo);
    // Until the server's answer: no tap may move the tutorial on meanwhile.
    NoobView::showMask(true);
}

}  // namespace game
