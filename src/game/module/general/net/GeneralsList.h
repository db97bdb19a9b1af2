#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/data/vo/GeneralsListVo.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

class GeneralCfgVo;

// The actions of message 5139, the roster; the client asks only for the list.
class GeneralsListActionType {
public:
    static constexpr uint32_t MSG_GAME_WARRIOR_LIST_ACTION_QUERY = 1;
    // Changed generals: the level-up and star-up dialogs.
    static constexpr uint32_t MSG_GAME_WARRIOR_LIST_ACTION_UPDATE = 2;
    // A new general: its card and a toast.
    static constexpr uint32_t MSG_GAME_WARRIOR_LIST_ACTION_ADD = 3;
    static constexpr uint32_t MSG_GAME_WARRIOR_LIST_ACTION_DEL = 4;
    // The general the tutorial grants.
    static constexpr uint32_t MSG_GAME_WARRIOR_LIST_ACTION_FIRST_AWARD = 5;
    // A recruited general: a toast and its card; of a ten-pull: the toast only.
    static constexpr uint32_t MSG_GAME_WARRIOR_LIST_ACTION_RECRUIT = 6;
    static constexpr uint32_t MSG_GAME_WARRIOR_LIST_ACTION_RECRUIT_TEN = 7;
};

// Request record of 5139 (`GENERALS_LIST`) (12 bytes).
class GeneralsListSendVo : public ActionSendVo {
public:
    GeneralsListSendVo();

    uint32_t nData1 = 0;
    uint32_t sData1 = 0;
    uint32_t sCount = 0;

protected:
    void fields(SendFields& out) const override;
};

// Its writer sends the record's fields in the order and widths of its layout.
using GeneralsListSend = FieldsSendOf<GeneralsListSendVo>;

// Reply record of 5139 (`GENERALS_LIST`): the generals of one frame.
class GeneralsListReceiveVo : public ReceiveVo {
public:
    GeneralsListReceiveVo() : ReceiveVo(Protocol::GENERALS_LIST) {}

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t nData1 = 0;  // not used by the client
    uint32_t sData1 = 0;  // not used by the client
    std::vector<GeneralsListVo> stList;

    // The body behind the action and result header.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("nData1", vo.nData1).s("sData1", vo.sData1).list16("stList", vo.stList);
    }
};

// Reply reader of 5139 (`GENERALS_LIST`). Results 0, 2 (more frames follow)
// and 3 (the last frame) are accepted, any other is shown as an error. Each
// entry refills the roster's record of its type (a new one when none is
// held), frame by frame: a list marks the roster as received, changes open
// the level-up and star-up dialogs before the record takes the new values,
// additions and recruits toast the general and play its card, whose end
// opens its card dialog, and a removal drops the general. `IGeneralsList`
// is told when the list is complete (result 0 or 3).
class GeneralsListReceive : public HeaderReceive {
public:
    static GeneralsListReceiveVo decode(uint16_t action, uint16_t result, WireReader& in);

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;

private:
    static void entry(uint32_t action, const GeneralsListVo& sent);
    static void showRaise(uint32_t type, uint32_t value, uint32_t kind);
    static void toastNew(const GeneralCfgVo& row);
    static void playCard(const GeneralCfgVo& row);
};

}  // namespace game
