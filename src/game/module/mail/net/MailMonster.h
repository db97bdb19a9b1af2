#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5221 (`MAIL_MONSTER`): the action and result header, checked; the
// body is read by its feature.
class MailMonsterReceive : public HeaderReceive {
public:
    MailMonsterReceive();
};

}  // namespace game
