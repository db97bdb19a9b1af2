#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5127 (`MAIL_ACTION`); its body's own fields come with its feature.
class MailActionSendVo : public ActionSendVo {
public:
    MailActionSendVo();
};

}  // namespace game
