/*
 * Writes rally requests and applies rally replies to WarMassData. processor reads a reply in
 * steps, because a begin frame ends after its action and a refusal after its result. It then
 * merges the decoded rallies into the store, files them by action and tells the observers last, so
 * that views find the lists already changed.
 */
#include "game/module/warRoom/net/WarMass.h"

#include "engine/manager/ButtonCoolDownManager.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/datas/march/WarMassData.h"
#include "game/data/type/CdFlag.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IWarRoom.h"
#include "game/module/warRoom/logic/WarRoomNetLogic.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/LanguageText.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/net/manager/ReplyView.h"

namespace game {

using A = WarMassActionType;

namespace {

// `nParam1` of a list frame and of an added rally.
constexpr uint32_t LIST_ATTACK = 1;
constexpr uint32_t LIST_DEFENCE = 2;

}  // namespace

WarMassSendVo::WarMassSendVo() : SendVo(Protocol::WAR_MASS) {}

// The order and kind of the calls set the layout: 2 + 1 + 1 bytes, four numbers of 4 and an id of
// 8 make the 28.
void WarMassSendVo::fields(SendFields& out) const {
    out.s("sAction", sAction).c("cResult", cResult).c("cNum", cNum);
    out.n("nAtkRallyCount", nAtkRallyCount).n("nDefRallyCount", nDefRallyCount);
    out.n("nParam1", nParam1).n("nParam2", nParam2).i64("idRally", idRally);
}

void WarMassReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    FieldsRead fields(in);
    WarMassReceiveVo vo;
    fields.s("sAction", vo.sAction);
    if (vo.sAction == A::MSG_CLIENT_RALLY_ACTION_RALLY_DATA_BEGIN) return;
    // The march list's cancel waits for this answer, a refusal or a reply cut short too.
    if (vo.sAction == A::MSG_CLIENT_RALLY_ACTION_CANCEI_RALLY)
        engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(CdFlag::RECALL);
    fields.c("cResult", vo.cResult);
    if (vo.cResult != 0) {
        showResultError(Protocol::WAR_MASS, vo.cResult, true);
        return;
    }
    // Every rally is decoded before a stored one changes.
    WarMassReceiveVo::rallies(fields, vo);

    WarMassData& store = WarMassData::getInstance();
    for (std::shared_ptr<WarMassVo>& rally : vo.stRallyDetail) {
        if (std::shared_ptr<WarMassVo> stored = store.getVo(rally->idRally.toString())) {
            *stored = *rally;  // views holding the record see the new values
            // The lists are given the record the views already share, not the fresh copy.
            rally = stored;
        }
        switch (vo.sAction) {
            case A::MSG_CLIENT_RALLY_ACTION_QUERY_DEF_RALLY:
                store.upDateDefWar(rally);
                break;
            case A::MSG_CLIENT_RALLY_ACTION_ADD_RALLY:
                store.upDateArtWar(rally);
                break;
            // With nParam1 other than 1 or 2 nothing is filed, though stored rallies have still
            // been refreshed above.
            case A::MSG_CLIENT_RALLY_ACTION_RALLY_DATA:
                if (vo.nParam1 == LIST_ATTACK) store.upDateArtWar(rally);
                if (vo.nParam1 == LIST_DEFENCE) store.upDateDefWar(rally);
                break;
            // A synchronised rally (11), for one, takes effect only through the copy above, so one
            // that is not stored is not added.
            default:
                break;
        }
    }
    auto& observers = InterFaceManager::getInstance();
    switch (vo.sAction) {
        case A::MSG_CLIENT_RALLY_ACTION_ADD_RALLY: {
            const char* key =
                vo.nParam1 == LIST_ATTACK ? "warRoom.warForceSuccess" : "warRoom.warDefenseSuccess";
            // The key points to a string literal, so it stays valid even if the toast runs after
            // this reply is done.
            ReplyView::show("rally toast", [key] { HintView::hint(languageText(key)); });
            observers.update(&IWarRoom::updateWarRoom);
            break;
        }
        case A::MSG_CLIENT_RALLY_ACTION_DEL_RALLY:
            store.removeWar(vo.idRally.toString());
            observers.update(&IWarRoom::updateWarRoom);
            break;
        // Only the id is used here; the views are not told until a later frame, such as 11.
        case A::MSG_CLIENT_RALLY_ACTION_UPDATE_RALLY:
            WarRoomNetLogic::synchrOneRally(vo.idRally);
            break;
        // The views are told once at the end of a list, not for each of its frames.
        case A::MSG_CLIENT_RALLY_ACTION_RALLY_DATA_END:
        case A::MSG_CLIENT_RALLY_ACTION_SYNCHRO_ONE_RALLY:
            observers.update(&IWarRoom::updateWarRoom);
            break;
        default:
            break;
    }
}

}  // namespace game
