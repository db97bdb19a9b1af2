#include "game/module/warRoom/net/WarMass.h"

#include "engine/manager/ButtonCoolDownManager.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/datas/march/WarMassData.h"
#include "game/data/type/CdFlag.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IWarRoom.h"
#include "game/module/warRoom/logic/WarRoomNetLogic.h"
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

WarMassVo readRally(WireReader& in) {
    WarMassVo rally;
    rally.idRally = in.u64Pair();
    rally.idAtker = in.u64Pair();
    rally.idDefer = in.u64Pair();
    rally.idAtkerAlliance = in.u64Pair();
    rally.idDeferAlliance = in.u64Pair();
    rally.sAtkerPosX = in.u16();
    rally.sAtkerPosY = in.u16();
    rally.sDeferPosX = in.u16();
    rally.sDeferPosY = in.u16();
    for (uint32_t* field : {&rally.nCanRallyArmyNum, &rally.nHadRallyArmyNum, &rally.nStartTime,
                            &rally.nEndTime, &rally.nState, &rally.nSlotCount, &rally.nServerGroup})
        *field = in.u32();
    rally.szAtkerAllianceInitasc = in.fixedStr(8);
    rally.szDeferAllianceInitasc = in.fixedStr(8);
    rally.szAtkerName = in.fixedStr(32);
    rally.szDeferName = in.fixedStr(32);
    return rally;
}

}  // namespace

WarMassSendVo::WarMassSendVo() : SendVo(Protocol::WAR_MASS) {}

void WarMassSendVo::fields(SendFields& out) const {
    out.s("sAction", sAction).c("cResult", cResult).c("cNum", cNum);
    out.n("nAtkRallyCount", nAtkRallyCount).n("nDefRallyCount", nDefRallyCount);
    out.n("nParam1", nParam1).n("nParam2", nParam2).i64("idRally", idRally);
}

WarMassReceiveVo::WarMassReceiveVo() : ReceiveVo(Protocol::WAR_MASS) {}

void WarMassReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    WarMassReceiveVo vo;
    vo.sAction = in.u16();
    if (vo.sAction == A::MSG_CLIENT_RALLY_ACTION_RALLY_DATA_BEGIN) return;
    // The march list's cancel waits for this answer, a refusal or a reply cut short too.
    if (vo.sAction == A::MSG_CLIENT_RALLY_ACTION_CANCEI_RALLY)
        engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(CdFlag::RECALL);
    vo.cResult = in.u8();
    if (vo.cResult != 0) {
        showResultError(Protocol::WAR_MASS, vo.cResult, true);
        return;
    }
    vo.cNum = in.u8();
    vo.nAtkRallyCount = in.u32();
    vo.nDefRallyCount = in.u32();
    vo.nParam1 = in.u32();
    vo.nParam2 = in.u32();
    vo.idRally = in.u64Pair();
    // Every rally is decoded before a stored one changes.
    in.requireRecords(vo.cNum, RALLY_SIZE);
    std::vector<WarMassVo> entries;
    for (uint32_t i = 0; i < vo.cNum; ++i) entries.push_back(readRally(in));

    WarMassData& store = WarMassData::getInstance();
    for (const WarMassVo& entry : entries) {
        std::shared_ptr<WarMassVo> rally = store.getVo(entry.idRally.toString());
        if (rally)
            *rally = entry;  // views holding the record see the new values
        else
            rally = std::make_shared<WarMassVo>(entry);
        vo.stRallyDetail.push_back(rally);
        switch (vo.sAction) {
            case A::MSG_CLIENT_RALLY_ACTION_QUERY_DEF_RALLY:
                store.upDateDefWar(rally);
                break;
            case A::MSG_CLIENT_RALLY_ACTION_ADD_RALLY:
                store.upDateArtWar(rally);
                break;
            case A::MSG_CLIENT_RALLY_ACTION_RALLY_DATA:
                if (vo.nParam1 == LIST_ATTACK) store.upDateArtWar(rally);
                if (vo.nParam1 == LIST_DEFENCE) store.upDateDefWar(rally);
                break;
            default:
                break;
        }
    }
    auto& observers = InterFaceManager::getInstance();
    switch (vo.sAction) {
        case A::MSG_CLIENT_RALLY_ACTION_ADD_RALLY: {
            const char* key =
                vo.nParam1 == LIST_ATTACK ? "warRoom.warForceSuccess" : "warRoom.warDefenseSuccess";
            ReplyView::show("rally toast", [key] { HintView::hint(languageText(key)); });
            observers.update(&IWarRoom::updateWarRoom);
            break;
        }
        case A::MSG_CLIENT_RALLY_ACTION_DEL_RALLY:
            store.removeWar(vo.idRally.toString());
            observers.update(&IWarRoom::updateWarRoom);
            break;
        case A::MSG_CLIENT_RALLY_ACTION_UPDATE_RALLY:
            WarRoomNetLogic::synchrOneRally(vo.idRally);
            break;
        case A::MSG_CLIENT_RALLY_ACTION_RALLY_DATA_END:
        case A::MSG_CLIENT_RALLY_ACTION_SYNCHRO_ONE_RALLY:
            observers.update(&IWarRoom::updateWarRoom);
            break;
        default:
            break;
    }
}

}  // namespace game
