#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/Protocol.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// Request record of 5010 (`NEW_PLAYER_CARD`): a gift code as the player
// typed it, for the city and the player; the code never reaches a log line.
class NewPlayerCardSendVo : public ActionSendVo {
public:
    static constexpr uint32_t REDEEM = 1;

    NewPlayerCardSendVo();

    uint32_t idUser = 0;
    uint32_t idAccount = 0;
    std::string szCard;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5010: u16 action, u16 0, u32 city, u32 player, then the
// code's UTF-8 to the end of the frame (no length, terminator or fill).
using NewPlayerCardSend = FieldsSendOf<NewPlayerCardSendVo>;

// Reply record of 5010.
class NewPlayerCardReceiveVo : public ReceiveVo {
public:
    NewPlayerCardReceiveVo() : ReceiveVo(Protocol::NEW_PLAYER_CARD) {}

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t idUser = 0;
    uint32_t idAccount = 0;
    std::string szCard;

    // The body of a taken code, behind the action and result header.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("idUser", vo.idUser).n("idAccount", vo.idAccount).sz("szCard", vo.szCard, 64);
    }
};

// Reply reader of 5010: a refused code shows its error in the dialog; a
// taken one, the record behind the header, is toasted. Nothing is stored.
class NewPlayerCardReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
