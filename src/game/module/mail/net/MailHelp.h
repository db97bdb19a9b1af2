#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5225 (`MAIL_HELP`): the action and result header, checked; the
// body is read by its feature.
class MailHelpReceive : public HeaderReceive {
public:
    MailHelpReceive();
};

}  // namespace game
