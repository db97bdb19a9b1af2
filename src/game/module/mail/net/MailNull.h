#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5223 (`MAIL_NULL`): the action and result header, checked; the
// body is read by its feature.
class MailNullReceive : public HeaderReceive {
public:
    MailNullReceive();
};

}  // namespace game
