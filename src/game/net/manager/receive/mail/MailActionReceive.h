#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5127 (`MAIL_ACTION`): the action and result header, checked; the
// body is read by its feature.
class MailActionReceive : public HeaderReceive {
public:
    MailActionReceive();
};

}  // namespace game
