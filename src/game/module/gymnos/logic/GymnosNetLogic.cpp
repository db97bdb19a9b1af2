/*
 * Sends the recruit screen's requests to the server as tavern actions, stopping paid pulls the
 * player cannot pay for. Each request picks its action code and ends in send, which puts that code
 * alone into a fresh message. Currency and prices are read from TavernData at the moment of the
 * call, so a paid pull needs them filled by an earlier answer.
 */
#include "game/module/gymnos/logic/GymnosNetLogic.h"

#include "engine/manager/ButtonCoolDownManager.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/CityData.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/datas/TavernData.h"
#include "game/data/type/CdFlag.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/general/interfaces/IGymnons2.h"
#include "game/module/general/net/Tavern.h"
#include "game/net/core/LanguageText.h"
#include "game/net/manager/SendActionManager.h"
#include "game/utils/TimeToMoney.h"

namespace game {

using A = TavernActionType;

void GymnosNetLogic::query1() {
    send(A::MSG_GAME_TAVERN_ACTION_QUERY_NEW);
}

void GymnosNetLogic::recruit1() {
    // The token is looked up first because affordable is more than a test: on a shortage it shows
    // a hint and releases the lock, which must not happen to a pull that a token pays for.
    const bool token = ItemInfoData::getInstance().getItemNumByType(RECRUIT_TOKEN) > 0;
    if (!token && !affordable(TavernData::getInstance().money1)) return;
    send(coins() ? A::MSG_GAME_TAVERN_ACTION_RECRUIT_NEW : A::MSG_GAME_TAVERN_ACTION_RECRUIT);
}

void GymnosNetLogic::recruitFree1() {
    send(coins() ? A::MSG_GAME_TAVERN_ACTION_RECRUIT_FREE_NEW : A::MSG_GAME_TAVERN_ACTION_RECRUIT_FREE);
}

void GymnosNetLogic::recruitTen1() {
    if (!affordable(TavernData::getInstance().money10)) return;
    send(coins() ? A::MSG_GAME_TAVERN_ACTION_RECRUIT_MULTI_NEW : A::MSG_GAME_TAVERN_ACTION_RECRUIT_MULTI);
}

bool GymnosNetLogic::coins() {
    return TavernData::getInstance().moneyType == TavernData::MONEY_COINS;
}

bool GymnosNetLogic::affordable(uint32_t price) {
    bool enough = true;
    if (coins()) {
        // Without a player record the purse counts as 0, so only a price of 0 passes.
        enough = price <= (CityData::player ? CityData::player->coins : 0u);
        if (!enough) HintView::hint(languageText("errorCode.protocol5137.result4"));
    } else {
        enough = !TimeToMoney::cheakNowCashNotEnough(price);
    }
    if (enough) return true;
    // The caller has locked the buttons before asking; with nothing sent, no answer would come to
    // release them.
    engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(CdFlag::RECRUIT);
    InterFaceManager::getInstance().update(&IGymnons2::updateGymnons2, 0u);
    return false;
}

void GymnosNetLogic::send(uint32_t action) {
    TavernSendVo vo;
    vo.sAction = action;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
