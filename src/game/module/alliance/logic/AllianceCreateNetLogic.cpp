#include "game/module/alliance/logic/AllianceCreateNetLogic.h"

#include "game/module/alliance/data/AllianceCreateInfoData.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/alliance/net/AllianceCreateInfo.h"
#include "game/net/manager/SendActionManager.h"
#include "game/utils/Utf8Text.h"

namespace game {

namespace {

using A = AllianceCreateActionType;

constexpr uint32_t DEFAULT_ICON = 1;

void send(AllianceCreateSendVo& vo) {
    SendActionManager::getInstance().sendMsgVo(vo);
}

void sendAction(uint32_t action) {
    AllianceCreateSendVo vo;
    vo.sAction = action;
    send(vo);
}

// A text whose record carries its character count as well.
void sendText(uint32_t action, const std::string& text) {
    AllianceCreateSendVo vo;
    vo.sAction = action;
    vo.szAnnounce1 = text;
    vo.sLen = static_cast<uint32_t>(Utf8Text::decode(text).size());
    send(vo);
}

}  // namespace

void AllianceCreateNetLogic::createAlliance(const AllianceCreateInfoVo& settings) {
    AllianceCreateSendVo vo;
    vo.sAction = A::MSG_ALLIANCE_OPT_ACTION_CREATE;
    vo.szInitials = settings.szInitials;
    vo.szName = settings.szName;
    vo.sIcon = settings.sIcon == 0 ? DEFAULT_ICON : settings.sIcon;
    send(vo);
}

void AllianceCreateNetLogic::setIconAlliance(uint32_t icon) {
    AllianceCreateSendVo vo;
    vo.sAction = A::MSG_ALLIANCE_OPT_ACTION_ICON_SET;
    vo.sIcon = icon;
    send(vo);
}

void AllianceCreateNetLogic::setHeadlineAlliance(const std::string& text) {
    AllianceCreateSendVo vo;
    vo.sAction = A::MSG_ALLIANCE_OPT_ACTION_HEADLINE_SET;
    vo.szHeadline = text;
    send(vo);
}

void AllianceCreateNetLogic::setAnnounceAlliance(const std::string& text) {
    sendText(A::MSG_ALLIANCE_OPT_ACTION_ANNOUNCE_SET, text);
}

void AllianceCreateNetLogic::setRecruitAlliance(int32_t n) {
    AllianceCreateSendVo vo;
    vo.sAction = A::MSG_ALLIANCE_OPT_ACTION_RECRUIT_SET;
    vo.nData1 = n;
    send(vo);
}

void AllianceCreateNetLogic::setLangeageAlliance(int32_t n) {
    AllianceCreateSendVo vo;
    vo.sAction = A::MSG_ALLIANCE_OPT_ACTION_LANGUAGE_SET;
    vo.nData1 = n;
    send(vo);
}

void AllianceCreateNetLogic::dismissAlliance() {
    sendAction(A::MSG_ALLIANCE_OPT_ACTION_DISMISS);
}

void AllianceCreateNetLogic::queryState() {
    AllianceNetLogic::requstManagerDate();
}

void AllianceCreateNetLogic::setAllianceInitName(const std::string& initials, const std::string& name) {
    AllianceCreateSendVo vo;
    vo.sAction = A::MSG_ALLIANCE_OPT_ACTION_NAME_INITIALS_SET;
    vo.szInitials = initials;
    vo.szName = name;
    send(vo);
}

void AllianceCreateNetLogic::setSalutatory(const std::string& text) {
    sendText(AllianceCreateInfoReceive::WELCOME_SET, text);
}

void AllianceCreateNetLogic::querySalutatory() {
    sendAction(AllianceCreateInfoReceive::WELCOME_QUERY);
}

}  // namespace game
