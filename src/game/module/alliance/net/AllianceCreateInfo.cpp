/*
 * Carries the alliance's settings both ways: a request record, its hand-written byte layout, and
 * the reader of the replies. A reply frees the settings button where its action holds it, and a
 * refused one ends there. Welcome replies then branch off before anything is stored; the others
 * replace the kept settings first and refresh what their action changed afterwards.
 */
#include "game/module/alliance/net/AllianceCreateInfo.h"

#include <stdexcept>

#include "engine/core/Pools.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/CityData.h"
#include "game/data/type/CdFlag.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IChangeWelcome.h"
#include "game/module/alliance/data/AllianceCreateInfoData.h"
#include "game/module/alliance/data/AllianceData.h"
#include "game/module/alliance/data/AllianceMemberListData.h"
#include "game/module/alliance/interfaces/IAllianceCreate.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/alliance/view/AllianceSubManageMediator.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/LanguageText.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/net/core/WireWriter.h"
#include "game/net/manager/ReplyView.h"

namespace game {

namespace {

using A = AllianceCreateActionType;

// The reply record in the header repeats these three widths as plain numbers, so a change here has
// to be made there too.
constexpr uint32_t INITIALS_WIDTH = 8;
constexpr uint32_t NAME_WIDTH = 32;
constexpr uint32_t HEADLINE_WIDTH = 64;

void toastChanged() {
    ReplyView::show("alliance settings toast", [] { HintView::hint(languageText("alliance.hintChangeOK")); });
}

// The panel is named by its mediator's class, so no pointer to it is needed; without a dispatcher
// nothing is closed.
void closeManagement() {
    auto bus = engine::Pools::eventDispatcher;
    if (!bus) return;
    bus->dispatchEventWith(ViewManager::REMOVE_PANEL, false,
                           PanelClass::named(engine::Mediator::classNameOf<AllianceSubManageMediator>()));
}

}  // namespace

AllianceCreateSendVo::AllianceCreateSendVo() : ActionSendVo(Protocol::ALLIANCE_CREATE) {}

// These names are the keys the writer below looks up, so both must change together. sLen is not
// among them: the writer works out the length from the text.
void AllianceCreateSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    out.n("nData1", nData1).n("nData2", nData2).s("sIcon", sIcon);
    out.sz("szInitials", szInitials, INITIALS_WIDTH).sz("szName", szName, NAME_WIDTH);
    out.sz("szHeadline", szHeadline, HEADLINE_WIDTH).amf16("szAnnounce1", szAnnounce1);
}

void AllianceCreateInfoSend::processor(const rt::Value& obj) {
    SendAction::processor(obj);
    const rt::Value& announce = obj["szAnnounce1"];
    std::optional<std::string> text;
    // Null and undefined both mean an absent text, which stays distinct from an empty one until
    // the length is worked out.
    if (!announce.isNull() && !announce.isUndefined()) text = announce.asString();
    const uint32_t length = WireWriter::amfSizedLength(text);
    // The length travels in 16 bits, where 65536 would arrive as 0. The check stands before the
    // first field is written.
    if (length > 0xFFFF) throw std::length_error("AllianceCreateInfoSend: announcement too long for a frame");
    sendBytes.writeShort(static_cast<int32_t>(obj["sAction"].asInt()));
    sendBytes.writeShort(static_cast<int32_t>(obj["sResult"].asInt()));
    sendBytes.writeInt(static_cast<int32_t>(obj["nData1"].asInt()));
    sendBytes.writeInt(static_cast<int32_t>(obj["nData2"].asInt()));
    sendBytes.writeShort(static_cast<int32_t>(obj["sIcon"].asInt()));
    sendBytes.writeShort(static_cast<int32_t>(length));
    WireWriter::fixedStr(sendBytes, obj["szInitials"].asString(), INITIALS_WIDTH);
    WireWriter::fixedStr(sendBytes, obj["szName"].asString(), NAME_WIDTH);
    WireWriter::fixedStr(sendBytes, obj["szHeadline"].asString(), HEADLINE_WIDTH);
    // Filled to the very length written earlier, since that number tells the receiver where the
    // text ends.
    WireWriter::fixedStr(sendBytes, text.value_or(""), length);
    sendByteArray();
}

void AllianceCreateInfoReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    // The creation, the icon, the name, the description and the recruitment wait for their answer,
    // whatever its result.
    if (action == A::MSG_ALLIANCE_OPT_ACTION_CREATE || action == A::MSG_ALLIANCE_OPT_ACTION_ICON_SET ||
        action == A::MSG_ALLIANCE_OPT_ACTION_NAME_INITIALS_SET ||
        action == A::MSG_ALLIANCE_OPT_ACTION_ANNOUNCE_SET || action == A::MSG_ALLIANCE_OPT_ACTION_RECRUIT_SET)
        engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(CdFlag::ALLIANCE_SET);
    if (result != 0) {
        showResultError(Protocol::ALLIANCE_CREATE, result, true);
        return;
    }
    // The action and result were read ahead of this body and are not among the record's fields, so
    // they are copied in for the observers.
    auto vo = FieldsRead::record<AllianceCreateReceiveVo>(in);
    vo.sAction = action;
    vo.sResult = result;
    auto& observers = InterFaceManager::getInstance();
    // Has to return before the settings are stored: the welcome text arrives in szAnnounce1 and
    // would replace the kept announcement.
    if (action == WELCOME_SET || action == WELCOME_QUERY) {
        // Only a welcome set was changed; the query answers the page that opened.
        if (action == WELCOME_SET) toastChanged();
        observers.update(&IChangeWelcome::update, vo.szAnnounce1, action == WELCOME_SET);
        return;
    }
    AllianceCreateInfoVo copy;
    copy.nData1 = vo.nData1;
    copy.nData2 = vo.nData2;
    copy.szInitials = vo.szInitials;
    copy.szName = vo.szName;
    copy.szHeadline = vo.szHeadline;
    copy.sIcon = vo.sIcon;
    copy.sLen = vo.sLen;
    copy.szAnnounce1 = vo.szAnnounce1;
    // Stored ahead of the switch and the observers, so whatever they refresh finds the new
    // settings.
    AllianceCreateInfoData::getInstance().addCreateVo(copy);
    switch (action) {
        case A::MSG_ALLIANCE_OPT_ACTION_ANNOUNCE_SET:
            toastChanged();
            // The announcement is held in AllianceData as well as in the settings just stored, so
            // both are updated.
            AllianceData::getInstance().szAnnounce1 = vo.szAnnounce1;
            closeManagement();
            return;
        case A::MSG_ALLIANCE_OPT_ACTION_ICON_SET:
            toastChanged();
            // The player's record has its own copy of the icon, and there may be no player yet.
            if (CityData::player) CityData::player->allianceIcon = vo.sIcon;
            closeManagement();
            break;
        case A::MSG_ALLIANCE_OPT_ACTION_NAME_INITIALS_SET:
            toastChanged();
            closeManagement();
            // A new name is not patched into other stores here; the main information is requested
            // again instead.
            AllianceNetLogic::allianceMainList();
            break;
        case A::MSG_ALLIANCE_OPT_ACTION_CREATE:
        case A::MSG_ALLIANCE_OPT_ACTION_DISMISS:
            // Creating or dismissing an alliance changes whose members count, so the stored list
            // no longer applies.
            AllianceMemberListData::getInstance().clear();
            break;
        default:
            break;
    }
    // The record lives only until this method returns, so an observer must copy what it wants to
    // keep.
    observers.update(&IAllianceCreate::update, &vo);
}

}  // namespace game
