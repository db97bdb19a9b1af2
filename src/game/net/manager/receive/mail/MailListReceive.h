#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5126 (`MAIL_LIST`): the action and result header, checked; the
// body is read by its feature.
class MailListReceive : public HeaderReceive {
public:
    MailListReceive();
};

}  // namespace game
