/*
 * Writes march operation requests and reads their replies. A reply is decoded in stages, action,
 * head, then troops, with decisions taken between them: recall cool-downs end after the action,
 * and a refused result stops the reading before the troops. The reader shares the pending march,
 * the capacity hook and the market retry counter with CountryNetLogic and CountryData.
 */
#include "game/module/map/country/net/MapMarchOperate.h"

#include <algorithm>

#include "engine/manager/ButtonCoolDownManager.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/CountryData.h"
#include "game/data/type/CdFlag.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IMarketExist.h"
#include "game/module/map/country/interfaces/ICountryMarchOperateRespond.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/LanguageText.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/net/manager/ReplyView.h"

namespace game {

using A = MapMarchOperateActionType;

namespace {

// MapMarchType of a trade: resources carried to an ally.
constexpr uint32_t MARCH_TYPE_TRADE = 2;

}  // namespace

MapMarchOperateSendVo::MapMarchOperateSendVo() : SendVo(Protocol::MAP_MARCH_OPERATE) {}

void MapMarchOperateSendVo::fields(SendFields& out) const {
    // The count comes from vos, so it always agrees with the list written last.
    out.s("sAction", sAction).c("cResult", cResult).c("cNum", static_cast<int64_t>(vos.size()));
    out.s("sMarchType", sMarchType).s("sWithHero", sWithHero).n("idUser", idUser);
    out.n("nParam", nParam).n("nParam2", nParam2).n("nPosX", nPosX).n("nPosY", nPosY);
    out.i64("idMarch", idMarch).i64("i64Param", i64Param);
    // Troops go out as flat type and number pairs: entries (5, 100) and (6, 20) become 5, 100, 6,
    // 20.
    std::vector<uint32_t> troops;
    for (const MapArmyVo& vo : vos) {
        troops.push_back(vo.type);
        troops.push_back(vo.num);
    }
    out.list32("vos", troops);
}

void MapMarchOperateReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    FieldsRead fields(in);
    MapMarchOperateReceiveVo vo;
    fields.s("sAction", vo.sAction);
    // Released before the rest is read: a reply cut short still answers the recall.
    if (vo.sAction == A::MAP_MARCH_ACTION_CALL_BACK)
        engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(CdFlag::RECALL);
    // Only the action decides here, ahead of the result check, so a refused recall releases its
    // button as well.
    if (vo.sAction == A::CALL_BACK_ALL_EMBASSY)
        engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(CdFlag::EMBASSY_BACK);
    MapMarchOperateReceiveVo::head(fields, vo);

    CountryNetLogic& net = CountryNetLogic::getInstance();
    CountryData& country = CountryData::getInstance();
    if (vo.cResult != 0) {
        if (vo.cResult == MARKET_RETRY_RESULT && net.errorMarket == 1) {
            // Without a pending march there is no cell to check again: shown as a second refusal.
            if (country.mMarch) {
                // A retry ends the reading quietly: no error is shown and no observer is told.
                net.queryMacket(country.mMarch->pos);
                return;
            }
            net.errorMarket = 0;
        } else if (vo.cResult == MARKET_RETRY_RESULT && net.errorMarket == 2) {
            net.errorMarket = 0;
        }
        showResultError(Protocol::MAP_MARCH_OPERATE, vo.cResult, true);
        return;
    }
    MapMarchOperateReceiveVo::troops(fields, vo);
    switch (vo.sAction) {
        case A::QUERY_EMBASSY_CAPACITY: {
            // The comparison keeps the unsigned subtraction from wrapping: capacity 500 with 200
            // there gives 300, while 500 with 600 gives 0.
            const uint32_t room = vo.nParam2 < vo.nParam ? vo.nParam - vo.nParam2 : 0;
            if (country.mMarch) country.mMarch->data = room;
            // Cleared before it runs, so a hook that asks again keeps its new hook.
            auto hook = std::move(net.callBackFunc);
            // A moved-from std::function has an unspecified state, so it is emptied explicitly.
            net.callBackFunc = nullptr;
            // Runs after the room is written, so the hook can read it from the pending march.
            if (hook) hook();
            break;
        }
        case A::MAP_MARCH_ACTION_START_MARCH:
            if (vo.sMarchType == MARCH_TYPE_TRADE)
                ReplyView::show("trade toast", [] { HintView::hint(languageText("hintResourceMarchz")); });
            break;
        case A::MSG_MARCH_ACTION_QUERY_MACKET:
            net.errorMarket = 0;
            InterFaceManager::getInstance().update(&IMarketExist::updateMarketExist);
            // Returning instead of breaking skips the general respond call below.
            return;
        default:
            break;
    }
    InterFaceManager::getInstance().update(&ICountryMarchOperateRespond::respondMarchOperate, vo);
}

}  // namespace game
