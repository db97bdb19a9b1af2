#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/Protocol.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ReceiveVo.h"
#include "game/net/vo/SendVo.h"

namespace game {

// The actions of message 5098: both rename the one name the city and the hero share.
class CentralCityActionType {
public:
    static constexpr uint32_t MSG_CHANGE_NAME_ACTION_TYPE_USER = 1;
    static constexpr uint32_t MSG_CHANGE_NAME_ACTION_TYPE_HERO = 2;
};

// Request record of 5098 (`CentralCityChangeName`): a new name.
class CentralCitySendVo : public SendVo {
public:
    static constexpr uint32_t NAME_WIDTH = 32;

    CentralCitySendVo();

    int32_t action = 0;
    int32_t sesult = 0;
    std::string name;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5098: u16 action, u16 0, the name as a 32-byte field (cut
// after the last whole character that fits, zero-padded); 36 bytes.
using CentralCitySend = FieldsSendOf<CentralCitySendVo>;

// Reply record of 5098.
class CentralCityReceiveVo : public ReceiveVo {
public:
    CentralCityReceiveVo() : ReceiveVo(Protocol::CentralCityChangeName) {}

    int32_t action = 0;
    int32_t result = 0;
    std::string name;

    // The body behind the action and result header.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.sz("name", vo.name, CentralCitySendVo::NAME_WIDTH);
    }
};

// Reply reader of 5098: the action and result header, then the record. An
// accepted rename, of either kind, renames the city, tells the views that
// show the name, closes the alliance sub-management panel and toasts; a
// refused one shows the error dialog and changes nothing.
class CentralCityReceice : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
