/*
 * Sends member actions such as applying, inviting, promoting or firing, and carries out their
 * answers on the client. A reply first frees the buttons that wait for it, then its leading fields
 * are read, and a refusal stops there after its error. An accepted reply is read to its end, filed
 * as member info and passed to one switch, which updates the lists concerned before telling their
 * views. Larger cases have methods of their own, and what the numbers of the reply mean depends on
 * the action.
 */
#include "game/module/alliance/net/AllianceMemberInfo.h"

#include <any>
#include <string>

#include "engine/manager/ButtonCoolDownManager.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/CityData.h"
#include "game/data/datas/SearchPlayInfoData.h"
#include "game/data/datas/alliancedata/AllianceListRespondInfoData.h"
#include "game/data/type/CdFlag.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IAllianceRequest.h"
#include "game/interfaces/Itask.h"
#include "game/module/alliance/data/AllianceItemInfoData.h"
#include "game/module/alliance/data/AllianceMemberInfoData.h"
#include "game/module/alliance/data/AllianceMemberListData.h"
#include "game/module/alliance/data/AllianceRequestListData.h"
#include "game/module/alliance/interfaces/IAllianceApply.h"
#include "game/module/alliance/interfaces/IAllianceItemSign.h"
#include "game/module/alliance/interfaces/IAllianceJoinList.h"
#include "game/module/alliance/interfaces/IAllianceMemberInfo.h"
#include "game/module/alliance/interfaces/IAllianceMemberList.h"
#include "game/module/alliance/interfaces/IAllianceTransferLeader.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/alliance/logic/AllianceSubManagerAuthLogic.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/LanguageText.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/net/manager/ReplyView.h"

namespace game {

namespace {

using A = AllianceMemberActionType;

InterFaceManager& observers() {
    return InterFaceManager::getInstance();
}

// The closure holds its own copy of the words, so it does not depend on the caller's string.
void toast(const char* what, const std::string& words) {
    ReplyView::show(what, [words] { HintView::hint(words); });
}

// The requests of the join, invitation and applicant rows, whose buttons wait for the answer.
bool isRowRequest(uint16_t action) {
    // An action whose row button starts the member cooldown has to be listed here, or its answer
    // would not release that button.
    switch (action) {
        case A::MSG_ALLIANCE_MEMBER_OPT_ACTION_REQUEST:
        case A::MSG_ALLIANCE_MEMBER_OPT_ACTION_INVITE:
        case A::MSG_ALLIANCE_MEMBER_OPT_ACTION_INVITE_ACCEPT:
        case A::MSG_ALLIANCE_MEMBER_OPT_ACTION_INVITE_REFUSE:
        case A::MSG_ALLIANCE_MEMBER_OPT_ACTION_ACCEPT:
        case A::MSG_ALLIANCE_MEMBER_OPT_ACTION_REFUSE:
        case A::MSG_ALLIANCE_MEMBER_OPT_ACTION_CANCEL_REQUEST:
        case A::MSG_ALLIANCE_MEMBER_OPT_ACTION_CANCEL_INVITE:
            return true;
        default:
            return false;
    }
}

// False as well while no city data is loaded, so replies are then treated as being about someone
// else.
bool isOwnCity(uint32_t id) {
    return CityData::cityDataFull && CityData::cityDataFull->cityId == id;
}

// The application is gone from the own alliance's lists and from the join list.
void dropApplication(const AllianceMemberReceiveVo& vo) {
    // Shared by an accepted application and by one refused as stale; in both cases the row must
    // vanish. The lists are changed before the observers are told, and these receive their own
    // copy of the reply inside the `std::any`.
    auto& requests = AllianceRequestListData::getInstance();
    requests.findAndRemoveAllianceHasVo(vo.idData1);
    requests.findAndRemoveAllianceVo(vo.idData1);
    AllianceListRespondInfoData::getInstance().changeRequest(static_cast<int32_t>(vo.idData1));
    observers().update(&IAllianceRequest::update, IAllianceRequest::APPLICATIONS, std::any(vo));
}

}  // namespace

AllianceMemberSendVo::AllianceMemberSendVo() : ActionSendVo(Protocol::ALLIANCE_MEMBER_INFO) {}

void AllianceMemberSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    out.n("idData1", idData1).n("nData1", nData1).n("nData2", nData2).n("nData3", nData3).n("nData4", nData4);
}

void AllianceMemberInfoReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    // Released before the body is read: a reply cut short still answers the request.
    if (isRowRequest(action)) engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(CdFlag::MEMBER);
    // The wish list buttons wait under a flag of their own, so these answers leave the member
    // rows' cooldown alone.
    if (action == A::MSG_ALLIANCE_MEMBER_OPT_ACTION_ITEM_SIGN ||
        action == A::MSG_ALLIANCE_MEMBER_OPT_ACTION_CANCEL_ITEM_SIGN)
        engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(CdFlag::WISH);
    AllianceMemberReceiveVo vo;
    vo.sAction = action;
    vo.sResult = result;
    FieldsRead fields(in);
    // Read ahead of the result check because a refusal needs it too: `dropApplication` takes the
    // applicant's id from here.
    AllianceMemberReceiveVo::member(fields, vo);
    // Every result but 0 is a refusal here, unlike in the list replies, where 2 and 3 are accepted
    // as well.
    if (result != 0) {
        showResultError(Protocol::ALLIANCE_MEMBER_INFO, result, true);
        // The applicant can no longer be accepted, so the row is removed although the action
        // failed. Other refusals leave the lists as they are.
        if (action == A::MSG_ALLIANCE_MEMBER_OPT_ACTION_ACCEPT && result == STALE_APPLICATION)
            dropApplication(vo);
        return;
    }
    AllianceMemberReceiveVo::data(fields, vo);
    // Done for each accepted action before the switch, so the views told from there find the new
    // numbers filed.
    AllianceMemberInfoData::getInstance().addMemberInfo(static_cast<int32_t>(vo.idData1), vo.nData1,
                                                        vo.nData2);
    accepted(vo);
}

void AllianceMemberInfoReceive::accepted(const AllianceMemberReceiveVo& vo) {
    auto& requests = AllianceRequestListData::getInstance();
    auto& joinList = AllianceListRespondInfoData::getInstance();
    // The join list takes the id signed while the request lists and the city check take it
    // unsigned; both forms carry the same 32 bits.
    const auto id = static_cast<int32_t>(vo.idData1);
    const bool ownCity = isOwnCity(vo.idData1);
    switch (vo.sAction) {
        case A::MSG_ALLIANCE_MEMBER_OPT_ACTION_REQUEST:
            joinList.changeApplyRequest(id);
            observers().update(&IAllianceMemberInfo::updateInfo, &vo);
            toast("alliance apply toast", languageText("tempWord234"));
            break;
        case A::MSG_ALLIANCE_MEMBER_OPT_ACTION_QUIT:
            // If the player left, the lists tied to the alliance are emptied. If another member
            // left, the lists stay and the alliance's main list is requested again.
            if (ownCity) {
                joinList.clear();
                AllianceMemberListData::getInstance().clear();
                toast("alliance quit toast", languageText("tempWord236"));
            } else {
                AllianceNetLogic::allianceMainList();
            }
            break;
        case A::MSG_ALLIANCE_MEMBER_OPT_ACTION_INVITE:
            // The player is moved in the search data before the search view is told, so the row is
            // redrawn as invited.
            SearchPlayInfoData::getInstance().removeAndAddHas(vo.idData1);
            observers().update(&IAllianceRequest::update, IAllianceRequest::PLAYER_SEARCH, std::any(vo));
            toast("alliance invite toast", languageText("tempWord235"));
            break;
        case A::MSG_ALLIANCE_MEMBER_OPT_ACTION_INVITE_ACCEPT:
            requests.findAndRemoveVo(vo.idData1);
            break;
        case A::MSG_ALLIANCE_MEMBER_OPT_ACTION_INVITE_REFUSE:
            requests.findAndRemoveVo(vo.idData1);
            observers().update(&IAllianceApply::update);
            break;
        case A::MSG_ALLIANCE_MEMBER_OPT_ACTION_ACCEPT:
            AllianceNetLogic::allianceMainList();
            dropApplication(vo);
            break;
        case A::MSG_ALLIANCE_MEMBER_OPT_ACTION_REFUSE:
            // Differs from `dropApplication` in two ways: the invitation side of the request data
            // is not touched, and the join list's views are told as well.
            requests.findAndRemoveAllianceVo(vo.idData1);
            joinList.changeRequest(id);
            observers().update(&IAllianceRequest::update, IAllianceRequest::APPLICATIONS, std::any(vo));
            observers().update(&IAllianceJoinList::update);
            break;
        case A::MSG_ALLIANCE_MEMBER_OPT_ACTION_PROMOTE:
        case A::MSG_ALLIANCE_MEMBER_OPT_ACTION_DEMOTE:
            rankChanged(vo, ownCity);
            break;
        case A::MSG_ALLIANCE_MEMBER_OPT_ACTION_FIRE:
            fired(vo, ownCity);
            break;
        case A::MSG_ALLIANCE_MEMBER_OPT_ACTION_ABDICATE:
            // The observers get the address of the caller's reply, which is valid during the call
            // only.
            observers().update(&IAllianceMemberInfo::updateInfo, &vo);
            observers().update(&IAllianceTransferLeader::updateTransfer);
            break;
        case A::MSG_ALLIANCE_MEMBER_OPT_ACTION_ITEM_SIGN:
            signChanged(vo, true);
            break;
        case A::MSG_ALLIANCE_MEMBER_OPT_ACTION_CANCEL_ITEM_SIGN:
            signChanged(vo, false);
            break;
        case A::MSG_ALLIANCE_MEMBER_OPT_ACTION_CANCEL_REQUEST:
            requests.findAndRemoveApplyVo(vo.idData1);
            // `idData1` serves both as the key of the application removed above and as the entry
            // whose request mark changes in the join list.
            joinList.changeRequest(id);
            observers().update(&IAllianceApply::update);
            break;
        case A::MSG_ALLIANCE_MEMBER_OPT_ACTION_CANCEL_INVITE:
            requests.findAndRemoveAllianceHasVo(vo.idData1);
            observers().update(&IAllianceRequest::update, IAllianceRequest::INVITATIONS, std::any(vo));
            break;
        default:
            // Actions without a case above end here: their numbers are already filed, and the
            // member info views are told.
            observers().update(&IAllianceMemberInfo::updateInfo, &vo);
            break;
    }
}

void AllianceMemberInfoReceive::rankChanged(const AllianceMemberReceiveVo& vo, bool ownCity) {
    // `nData1` is the member's new rank. It is written before the update so that the member list
    // is redrawn with it.
    AllianceMemberListData::getInstance().changeRank(vo.idData1, static_cast<uint32_t>(vo.nData1));
    observers().update(&IAllianceMemberList::updateMember);
    // The player's own change names the new rank: with `nData1` 4 the toast is the hint text
    // followed by the name of rank 4. For another member there is a general toast when `nData2` is
    // 0, and none for other values.
    if (ownCity) {
        // A rank outside 1 to 5 has no name: the toast then names none.
        toast("alliance rank toast", languageText("alliance.hasJoinAlliance.allianceMemberList.rankHint2") +
                                         AllianceSubManagerAuthLogic::getInstance().autoNameStr(vo.nData1));
    } else if (vo.nData2 == 0) {
        toast("alliance rank toast", languageText("alliance.hasJoinAlliance.allianceMemberList.rankHint1"));
    }
}

void AllianceMemberInfoReceive::fired(const AllianceMemberReceiveVo& vo, bool ownCity) {
    auto& members = AllianceMemberListData::getInstance();
    // The member leaves the list before the views are told below, so they redraw without the row.
    members.remove(members.getOne(vo.idData1));
    if (ownCity) {
        toast("alliance fire toast", languageText("alliance.hasJoinAlliance.allianceMemberList.fireHint1"));
    } else {
        // The record is tested before its id is read; with no record or with alliance id 0 there
        // is no main list to ask for.
        if (CityData::player && CityData::player->allianceId != 0) AllianceNetLogic::allianceMainList();
        toast("alliance fire toast", languageText("alliance.hasJoinAlliance.allianceMemberList.fireHint2"));
    }
    observers().update(&IAllianceMemberList::updateMember);
    observers().update(&Itask::update);
}

void AllianceMemberInfoReceive::signChanged(const AllianceMemberReceiveVo& vo, bool signUp) {
    // In the two sign actions the numbers describe goods: `idData1` the item type, `nData1` and
    // `nData2` its data, `nData3` the city that signed and `nData4` the amount. Type, both data
    // values and amount are passed on together to name the goods.
    const auto type = vo.idData1;
    const auto data1 = static_cast<uint32_t>(vo.nData1);
    const auto data2 = static_cast<uint32_t>(vo.nData2);
    const auto amount = static_cast<uint32_t>(vo.nData4);
    // Another member's sign-up is not worked into the store from this reply. The line is requested
    // from the server instead, and the return leaves the shop views untold for now.
    if (!isOwnCity(static_cast<uint32_t>(vo.nData3))) {
        AllianceNetLogic::requestSingleGoodItemSignList(type, data1, data2, amount);
        return;
    }
    auto& shop = AllianceItemInfoData::getInstance();
    // Reached only for the player's own city, whose change is entered directly without asking the
    // server again.
    if (signUp)
        shop.changeSign(type, data1, data2, amount);
    else
        shop.changeCancelSign(type, data1, data2, amount);
    // Told after either change, so the shop views draw the updated sign state.
    observers().update(&IAllianceItemSign::update);
}

}  // namespace game
