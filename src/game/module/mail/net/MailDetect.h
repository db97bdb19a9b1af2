#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5224 (`MAIL_DETECT`): the action and result header, checked; the
// body is read by its feature.
class MailDetectReceive : public HeaderReceive {
public:
    MailDetectReceive();
};

}  // namespace game
