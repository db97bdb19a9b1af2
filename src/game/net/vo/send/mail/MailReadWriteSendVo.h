#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5128 (`MAIL_RW`); its body's own fields come with its feature.
class MailReadWriteSendVo : public ActionSendVo {
public:
    MailReadWriteSendVo();
};

}  // namespace game
