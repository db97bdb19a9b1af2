#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5084 (`PLAYER_SEARCH`); its body's own fields come with its feature.
class SearchUserSendVo : public ActionSendVo {
public:
    SearchUserSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using SearchUserSend = FieldsSendOf<SearchUserSendVo>;

// Reply reader of 5084 (`PLAYER_SEARCH`): the action and result header, checked; the
// body is read by its feature.
class SearchUserRecive : public HeaderReceive {
public:
    SearchUserRecive();
};

}  // namespace game
