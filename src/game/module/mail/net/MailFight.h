#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5222 (`MAIL_FIGHT`): the action and result header, checked; the
// body is read by its feature.
class MailFightReceive : public HeaderReceive {
public:
    MailFightReceive();
};

}  // namespace game
