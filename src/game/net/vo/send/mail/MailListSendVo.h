#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5126 (`MAIL_LIST`); its body's own fields come with its feature.
class MailListSendVo : public ActionSendVo {
public:
    MailListSendVo();
};

}  // namespace game
