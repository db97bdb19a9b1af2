/*
 * Turns each change of the alliance's settings or welcome text into one AllianceCreateSendVo and
 * passes it to SendActionManager. A public method picks the action and supplies a lambda that sets
 * just the fields it needs; the shared send builds the record, stores the action, runs the lambda
 * and dispatches. Announcement and welcome text go through sendText, which adds the length. The
 * settings query takes another way and is handed to AllianceNetLogic.
 */
#include "game/module/alliance/logic/AllianceCreateNetLogic.h"

#include <functional>

#include "game/data/text/Utf8Text.h"
#include "game/module/alliance/data/AllianceCreateInfoData.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/alliance/net/AllianceCreateInfo.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

namespace {

using A = AllianceCreateActionType;

// Sends the action with the fields `fill` sets; the others stay 0 or empty.
void send(uint32_t action, const std::function<void(AllianceCreateSendVo&)>& fill = nullptr) {
    AllianceCreateSendVo vo;
    vo.sAction = action;
    // Actions without fields pass no lambda; calling the empty function would throw
    // std::bad_function_call. The lambda runs before send returns, so it may hold the caller's
    // arguments by reference.
    if (fill) fill(vo);
    SendActionManager::getInstance().sendMsgVo(vo);
}

// A text whose record carries its character count as well.
void sendText(uint32_t action, const std::string& text) {
    send(action, [&](AllianceCreateSendVo& vo) {
        vo.szAnnounce1 = text;
        // Counts decoded characters, not bytes: a word of four letters, one of them two bytes long
        // in UTF-8, fills 5 bytes but is sent with length 4.
        vo.sLen = static_cast<uint32_t>(Utf8Text::decode(text).size());
    });
}

}  // namespace

void AllianceCreateNetLogic::createAlliance(const AllianceCreateInfoVo& settings) {
    // Every setting goes as the caller made it: the create tab already chose the default icon.
    send(A::MSG_ALLIANCE_OPT_ACTION_CREATE, [&](AllianceCreateSendVo& vo) {
        vo.nData1 = settings.nData1;
        vo.nData2 = settings.nData2;
        vo.szInitials = settings.szInitials;
        vo.szName = settings.szName;
        vo.szHeadline = settings.szHeadline;
        vo.sIcon = settings.sIcon;
        // The length is copied, not counted as in sendText, so the caller must keep sLen in step
        // with szAnnounce1.
        vo.sLen = settings.sLen;
        vo.szAnnounce1 = settings.szAnnounce1;
    });
}

void AllianceCreateNetLogic::setIconAlliance(uint32_t icon) {
    send(A::MSG_ALLIANCE_OPT_ACTION_ICON_SET, [&](AllianceCreateSendVo& vo) { vo.sIcon = icon; });
}

void AllianceCreateNetLogic::setHeadlineAlliance(const std::string& text) {
    send(A::MSG_ALLIANCE_OPT_ACTION_HEADLINE_SET, [&](AllianceCreateSendVo& vo) { vo.szHeadline = text; });
}

void AllianceCreateNetLogic::setAnnounceAlliance(const std::string& text) {
    sendText(A::MSG_ALLIANCE_OPT_ACTION_ANNOUNCE_SET, text);
}

void AllianceCreateNetLogic::setRecruitAlliance(int32_t n) {
    send(A::MSG_ALLIANCE_OPT_ACTION_RECRUIT_SET, [&](AllianceCreateSendVo& vo) { vo.nData1 = n; });
}

void AllianceCreateNetLogic::setLangeageAlliance(int32_t n) {
    send(A::MSG_ALLIANCE_OPT_ACTION_LANGUAGE_SET, [&](AllianceCreateSendVo& vo) { vo.nData1 = n; });
}

void AllianceCreateNetLogic::dismissAlliance() {
    send(A::MSG_ALLIANCE_OPT_ACTION_DISMISS);
}

void AllianceCreateNetLogic::queryState() {
    AllianceNetLogic::requstManagerDate();
}

void AllianceCreateNetLogic::setAllianceInitName(const std::string& initials, const std::string& name) {
    send(A::MSG_ALLIANCE_OPT_ACTION_NAME_INITIALS_SET, [&](AllianceCreateSendVo& vo) {
        vo.szInitials = initials;
        vo.szName = name;
    });
}

void AllianceCreateNetLogic::setSalutatory(const std::string& text) {
    sendText(AllianceCreateInfoReceive::WELCOME_SET, text);
}

void AllianceCreateNetLogic::querySalutatory() {
    send(AllianceCreateInfoReceive::WELCOME_QUERY);
}

}  // namespace game
