#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/vo/titleOperation/TitleOperationInfoVo.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/manager/ListSend.h"
#include "game/net/vo/ActionSendVo.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// The actions of message 5129, the titles the king grants.
class TitleOperationActionType {
public:
    static constexpr uint32_t MSG_TITLE_ACTION_TYPE_QUERY = 1;
    static constexpr uint32_t MSG_TITLE_ACTION_TYPE_GIVE = 2;
    static constexpr uint32_t MSG_TITLE_ACTION_TYPE_DEPRIVE = 3;
    static constexpr uint32_t MSG_TITLE_ACTION_TYPE_GIVE_OTHER = 4;
    static constexpr uint32_t MSG_TITLE_ACTION_TYPE_QUERY_TITLE = 5;
    // Pushes: a new king; every title taken back (the list that follows is the new state).
    static constexpr uint32_t MSG_TITLE_ACTION_TYPE_BE_KING = 6;
    static constexpr uint32_t MSG_TITLE_ACTION_TYPE_RECYCLE = 7;
};

// Request record of 5129 (`TITLE_OPERATION`): the senders list no titles.
class TitleOperationSendVo : public ActionSendVo {
public:
    static constexpr const char* COUNT_FIELD = "nCount";
    static constexpr const char* LIST_FIELD = "stTitle";

    TitleOperationSendVo();

    uint32_t idData1 = 0;
    uint32_t idData2 = 0;
    std::vector<TitleOperationInfoVo> stTitle;

    rt::Value code(const std::any& = {}) override;
    static WireLayout entryLayout();

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5129: u16 action, u16 0, u32 `idData1`, u32 `idData2`,
// u32 count, then 52-byte titles (u32 title, u32 holder, u32 portrait,
// 8-byte initials, 32-byte name); 16 bytes as the senders send it.
using TitleOperationSend = ListSendOf<TitleOperationSendVo>;

// Reply record of 5129.
class TitleOperationReceiveVo : public ReceiveVo {
public:
    TitleOperationReceiveVo() : ReceiveVo(Protocol::TITLE_OPERATION) {}

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t idData1 = 0;
    uint32_t idData2 = 0;
    uint32_t nCount = 0;
    std::vector<std::shared_ptr<TitleOperationInfoVo>> stTitle;

    // The body behind the action and result header, in the request's layout.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("idData1", vo.idData1).n("idData2", vo.idData2).list32("stTitle", vo.stTitle);
    }
};

// Reply reader of 5129, in the request's layout. Results 0, 2 and 3 are
// accepted; another is shown in the error dialog and ends the reading. The
// full list (1) and the recycle (7) empty the store first; a deprive (3)
// takes the holder `idData1`'s title out. Each title changes the held
// record of its id in place (or a new one) and, by action: a grant (2) is
// toasted and filed, a deprive (3) toasted, a crowning (6) announced (and
// makes the player king when it names the own city), any other filed. A
// grant or deprive of a title without configuration row abandons the rest
// of the reply unannounced. The recycle takes the player's title away; a
// frame that ends a reply tells the title views.
class TitleOperationReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;

private:
    // False when the reply is to be abandoned at this title.
    static bool apply(uint32_t action, const std::shared_ptr<TitleOperationInfoVo>& title);
};

}  // namespace game
