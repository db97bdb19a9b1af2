#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5220 (`MAIL_COLLECT`): the action and result header, checked; the
// body is read by its feature.
class MailCollectReceive : public HeaderReceive {
public:
    MailCollectReceive();
};

}  // namespace game
