#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/net/manager/HeaderReceive.h"
#include "game/net/manager/SendAction.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// The actions of 5100, the alliance's settings. The chat welcome's set (11)
// and query (12) have no constant.
class AllianceCreateActionType {
public:
    static constexpr uint32_t MSG_ALLIANCE_OPT_ACTION_CREATE = 1;
    static constexpr uint32_t MSG_ALLIANCE_OPT_ACTION_ICON_SET = 2;
    static constexpr uint32_t MSG_ALLIANCE_OPT_ACTION_HEADLINE_SET = 3;
    static constexpr uint32_t MSG_ALLIANCE_OPT_ACTION_ANNOUNCE_SET = 4;
    static constexpr uint32_t MSG_ALLIANCE_OPT_ACTION_RECRUIT_SET = 5;
    static constexpr uint32_t MSG_ALLIANCE_OPT_ACTION_LANGUAGE_SET = 6;
    static constexpr uint32_t MSG_ALLIANCE_OPT_ACTION_DISMISS = 7;
    static constexpr uint32_t MSG_ALLIANCE_OPT_ACTION_QUERY = 8;
    static constexpr uint32_t MSG_ALLIANCE_OPT_ACTION_INITIALS_SET = 9;
    static constexpr uint32_t MSG_ALLIANCE_OPT_ACTION_NAME_INITIALS_SET = 10;
};

// Request record of 5100 (`ALLIANCE_CREATE`): the alliance's settings.
class AllianceCreateSendVo : public ActionSendVo {
public:
    AllianceCreateSendVo();

    int32_t nData1 = 0;  // recruiting (0 open, 1 closed), or the language
    int32_t nData2 = 0;
    std::string szInitials;
    std::string szName;
    std::string szHeadline;
    uint32_t sIcon = 0;
    // The announcement's character count, as the senders fill it; the wire
    // carries the text's AMF 3 size instead.
    uint32_t sLen = 0;
    // The announcement or the chat welcome; absent in a settings query.
    std::optional<std::string> szAnnounce1 = std::string();

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5100: u16 action, u16 0, two i32, u16 icon, u16 length L of
// the announcement as an AmfSizedText, 8-, 32- and 64-byte initials, name and
// headline, then the announcement zero-filled to L bytes; 120 + L bytes. The
// length stands before the three texts and its text after them, which the
// generic writer's AmfSizedText does not do.
class AllianceCreateInfoSend : public SendAction {
public:
    void processor(const rt::Value& obj) override;
};

// Reply record of 5100.
class AllianceCreateReceiveVo {
public:
    uint32_t sAction = 0;
    uint32_t sResult = 0;
    int32_t nData1 = 0;  // the recruit setting in a query's reply
    int32_t nData2 = 0;  // the language in a query's reply
    uint32_t sIcon = 0;
    uint32_t sLen = 0;  // the announcement's byte count
    std::string szInitials;
    std::string szName;
    std::string szHeadline;
    std::string szAnnounce1;

    // The body behind the action and result header; the announcement's
    // count stands ahead of the three fixed texts.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("nData1", vo.nData1).n("nData2", vo.nData2).s("sIcon", vo.sIcon).s("sLen", vo.sLen);
        f.sz("szInitials", vo.szInitials, 8).sz("szName", vo.szName, 32).sz("szHeadline", vo.szHeadline, 64);
        f.sz("szAnnounce1", vo.szAnnounce1, vo.sLen);
    }
};

// Reply reader of 5100. A refusal shows its error dialog and reads no
// further. The chat welcome's replies (11,
// 12) reach only IChangeWelcome; the others keep the settings, close the
// management panel where a setting was changed there, and tell
// IAllianceCreate (all but the announcement's).
class AllianceCreateInfoReceive : public HeaderReceive {
public:
    static constexpr uint32_t WELCOME_SET = 11;
    static constexpr uint32_t WELCOME_QUERY = 12;

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
